/*
 * Registers the label for the kill count by name, nothing more.
 */
#include "game/meta/ui/layers/ScreenLayerKills.h"

#include "engine/ui/Label.h"

void ScreenLayerKills::Describe(TypeBuilder<ScreenLayerKills>& type) {
    type.Base<ScreenBase>().Field("_killsText", &ScreenLayerKills::_killsText);
}
