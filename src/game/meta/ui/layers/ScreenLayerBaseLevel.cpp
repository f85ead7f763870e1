/*
 * Writes the session's base level into the label each time the layer is shown. It subscribes to
 * nothing, so a change while it shows needs a call to SetLevelText.
 */
#include "game/meta/ui/layers/ScreenLayerBaseLevel.h"

#include "engine/ui/Label.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/Widgets.h"

void ScreenLayerBaseLevel::Describe(TypeBuilder<ScreenLayerBaseLevel>& type) {
    type.Base<ScreenBase>().Field("_baseLevelText", &ScreenLayerBaseLevel::_baseLevelText);
}

void ScreenLayerBaseLevel::OnShowScreen() {
    ScreenBase::OnShowScreen();
    SetLevelText(PlayerSession::_pBaseLevel());
}

void ScreenLayerBaseLevel::SetLevelText(int level) { Widgets::SetText(_baseLevelText, std::to_string(level)); }
