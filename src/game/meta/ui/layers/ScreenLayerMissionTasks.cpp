/*
 * Builds the mission's task list from pooled slots and passes later progress on to them.
 * Registration initialises the pool, then Configure makes a slot for each step and records it
 * under the step's address. Step starts go to one slot, objective events to each listed slot.
 */
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"

#include "app/pools/PrefabPool.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/TaskListSlot.h"

void ScreenLayerMissionTasks::Describe(TypeBuilder<ScreenLayerMissionTasks>& type) {
    type.Base<ScreenBase>()
        .Field("_missionNameText", &ScreenLayerMissionTasks::_missionNameText)
        .Field("_pool", &ScreenLayerMissionTasks::_pool)
        .Field("_taskRoot", &ScreenLayerMissionTasks::_taskRoot)
        .Field("_animation", &ScreenLayerMissionTasks::_animation);
}

void ScreenLayerMissionTasks::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_pool) _pool->Initialize();
}

void ScreenLayerMissionTasks::Configure(Mission* mission) {
    if (!mission || !_taskRoot || !_pool) return;
    _pool->ReturnAllToPool();
    // Cleared along with the pool, as its entries point to slots just returned.
    _stepToSlotLookup.Clear();
    for (const Mission::MissionStep& step : mission->_pMissionSteps()) {
        auto* slot = Widgets::TakeSlot<TaskListSlot>(_pool, _taskRoot);
        if (!slot) continue;
        // The last step is told by address, not by value, so the loop must bind by reference: a
        // copy would never match.
        slot->Configure(step, &step == &mission->_pMissionSteps().back());
        // The mission's steps must stay where they are in memory while listed, and callers must
        // pass the same step object, as a copy is not found.
        _stepToSlotLookup.Set(&step, slot);
    }
}

void ScreenLayerMissionTasks::OnMissionStepStart(const Mission::MissionStep& step) {
    if (const auto* slot = _stepToSlotLookup.Find(&step)) (*slot)->OnMissionStepStart();
}

void ScreenLayerMissionTasks::OnObjectiveComplete(const Mission::MissionStepObjective& objective) {
    // The map is keyed by step and cannot find an objective, so each slot is handed it.
    for (const auto& [step, slot] : _stepToSlotLookup) slot->OnStepObjectiveComplete(objective);
}

void ScreenLayerMissionTasks::OnObjectiveAmountChanged(const Mission::MissionStepObjective& objective,
                                                       const std::string& amountText) {
    for (const auto& [step, slot] : _stepToSlotLookup) slot->OnObjectiveAmountChanged(objective, amountText);
}
