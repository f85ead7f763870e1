/*
 * Lists the home base's survivors in pooled slots. The pool is initialised when the screen
 * registers, and the list is rebuilt on each show, so a change made while the screen stays up
 * appears at the next show.
 */
#include "game/meta/ui/layers/ScreenLayerHomeBaseSurvivors.h"

#include "app/pools/PrefabPool.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/MissionTeamSlot.h"

void ScreenLayerHomeBaseSurvivors::Describe(TypeBuilder<ScreenLayerHomeBaseSurvivors>& type) {
    type.Base<ScreenBase>()
        .Field("_pool", &ScreenLayerHomeBaseSurvivors::_pool)
        .Field("_slotRoot", &ScreenLayerHomeBaseSurvivors::_slotRoot);
}

void ScreenLayerHomeBaseSurvivors::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_pool) _pool->Initialize();
}

void ScreenLayerHomeBaseSurvivors::OnShowScreen() {
    ScreenBase::OnShowScreen();
    if (!_pool) return;
    // Without this, survivors from the last show would be listed twice.
    _pool->ReturnAllToPool();
    for (const CharacterInfoPtr& info : PlayerSession::GetCharacterInfosForHomebase()) {
        if (auto* slot = Widgets::TakeSlot<MissionTeamSlot>(_pool, _slotRoot)) slot->Configure(info);
    }
}
