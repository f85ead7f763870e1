/*
 * Registers the cash label by name with the type builder.
 */
#include "game/meta/ui/layers/ScreenLayerCash.h"

#include "engine/ui/Label.h"

void ScreenLayerCash::Describe(TypeBuilder<ScreenLayerCash>& type) {
    type.Base<ScreenBase>().Field("_cashText", &ScreenLayerCash::_cashText);
}
