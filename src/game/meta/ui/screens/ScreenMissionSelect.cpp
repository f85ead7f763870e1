/*
 * Fills a list with pooled slots, one for each mission it offers, on each showing. The slot pool
 * is initialized at registration, before a showing takes slots from it. Closing ends the flow and
 * leads to the home base.
 */
#include "game/meta/ui/screens/ScreenMissionSelect.h"

#include "app/pools/PrefabPool.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/slots/MissionSlot.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionPool.h"

void ScreenMissionSelect::Describe(TypeBuilder<ScreenMissionSelect>& type) {
    type.Base<ScreenBase>()
        .Field("_slotPool", &ScreenMissionSelect::_slotPool)
        .Field("_slotRoot", &ScreenMissionSelect::_slotRoot)
        .Method("OnBthClose", &ScreenMissionSelect::OnBthClose);
}

void ScreenMissionSelect::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_slotPool) _slotPool->Initialize();
}

void ScreenMissionSelect::OnShowScreen() {
    ScreenBase::OnShowScreen();
    Configure();
}

void ScreenMissionSelect::Configure() {
    if (!_slotPool) return;
    // Slots from the last run go back first, so the list is rebuilt and does not grow with each
    // showing.
    _slotPool->ReturnAllToPool();
    const MissionPool* pool = MissionController::_pMissionPool();
    if (!pool) return;
    for (Mission* mission : pool->_pMissions()) {
        // Locked missions still get a slot; MissionSlot turns off their button and marks them.
        if (!mission || mission->_pIsFtue()) continue;
        if (auto* slot = Widgets::TakeSlot<MissionSlot>(_slotPool, _slotRoot)) slot->Configure(mission);
    }
}

void ScreenMissionSelect::OnBthClose() {
    EndFlow();
    ScreenHelper::ShowScreen(ScreenHomeBase::_pInstance(), false);
}
