/*
 * Lists the survivors on the mission in pooled slots. Registration initialises the pool; Configure
 * then rebuilds the whole list, while AddSlot appends one survivor to what is there.
 */
#include "game/meta/ui/layers/ScreenLayerMissionTeam.h"

#include "app/pools/PrefabPool.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/MissionTeamSlot.h"
#include "game/missions/MissionController.h"

void ScreenLayerMissionTeam::Describe(TypeBuilder<ScreenLayerMissionTeam>& type) {
    type.Base<ScreenBase>()
        .Field("_pool", &ScreenLayerMissionTeam::_pool)
        .Field("_slotRoot", &ScreenLayerMissionTeam::_slotRoot);
}

void ScreenLayerMissionTeam::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_pool) _pool->Initialize();
}

void ScreenLayerMissionTeam::Configure() {
    if (!_pool) return;
    // Makes Configure repeatable: without it, a second call would list the team twice.
    _pool->ReturnAllToPool();
    for (const CharacterInfoPtr& info : MissionController::GetSurvivorsOnMissionInfo()) AddSlot(info);
}

// Does not check whether the survivor is already listed, so a second call with the same one takes
// another slot.
void ScreenLayerMissionTeam::AddSlot(const CharacterInfoPtr& info) {
    if (auto* slot = Widgets::TakeSlot<MissionTeamSlot>(_pool, _slotRoot)) slot->Configure(info);
}
