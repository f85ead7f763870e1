#pragma once

#include <string>

#include "game/missions/Mission.h"
#include "presentation/screens/ScreenBase.h"

/// The task list: a slot for each step, a line for each objective.
class ScreenLayerMissionTasks : public ScreenBaseT<ScreenLayerMissionTasks> {
public:
    static void Describe(TypeBuilder<ScreenLayerMissionTasks>& type);

    void Configure(Mission* mission);
    void OnMissionStepStart(const Mission::MissionStep& step);
    void OnObjectiveComplete(const Mission::MissionStepObjective& objective);
    /// `amountText` is empty for an objective that counts nothing.
    void OnObjectiveAmountChanged(const Mission::MissionStepObjective& objective, const std::string& amountText);
};
