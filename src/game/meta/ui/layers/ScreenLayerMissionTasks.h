#pragma once

#include <string>

#include "engine/core/OrderedMap.h"
#include "game/missions/Mission.h"
#include "presentation/screens/ScreenBase.h"

class Animation;
class Label;
class PrefabPool;
class RectTransform;
class TaskListSlot;

/// The task list: a slot for each step, a line for each objective.
class ScreenLayerMissionTasks : public ScreenBaseT<ScreenLayerMissionTasks> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerMissionTasks] ";

    static void Describe(TypeBuilder<ScreenLayerMissionTasks>& type);

    void Configure(Mission* mission);
    void OnMissionStepStart(const Mission::MissionStep& step);
    void OnObjectiveComplete(const Mission::MissionStepObjective& objective);
    /// `amountText` is empty for an objective that counts nothing.
    void OnObjectiveAmountChanged(const Mission::MissionStepObjective& objective, const std::string& amountText);

private:
    void OnRegisterScreen() override;

    Ref<Label> _missionNameText;
    Ref<PrefabPool> _pool;
    Ref<RectTransform> _taskRoot;
    Ref<Animation> _animation;

    OrderedMap<const Mission::MissionStep*, Ref<TaskListSlot>> _stepToSlotLookup;
};
