/*
 * Moves a mission through its steps. CompleteObjective records an objective and tests whether the
 * step is done; if so, CompleteMissionStep starts the next step or ends the mission, all nested
 * inside the first call. Completion is held twice: as addresses in _completedObjectives for this
 * run, and as indices in the progress record for a resume. Events go out in the middle of this
 * chain and their listeners may end the mission, so the state is tested again after them.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"
#include "game/meta/ui/screens/ScreenMission.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionProgress.h"

namespace {

/// Lets the sound of the report itself be heard first.
constexpr float kObjectiveCompleteSoundDelay = 0.75f;

}  // namespace

void MissionController::StartMissionStep(int missionStepIndex, int objectiveIndex) {
    if (!HasMissionInProgress()) return;
    const std::vector<Step>& steps = _currentMission->_pMissionSteps();
    if (missionStepIndex < 0 || missionStepIndex >= std::ssize(steps)) return;

    const Step& step = steps[missionStepIndex];
    // Read before the reset below. If it returns 0 and 2, the stored count drops to 0 and the list
    // is emptied, then the loop at the end builds them up again to 2 and {0, 2}.
    const std::vector<int> done =
        _missionProgress->DoneObjectives(objectiveIndex, static_cast<int>(step._objectives.size()));
    _currentMissionStep = &step;
    _missionProgress->_stepIndex = missionStepIndex;
    _missionProgress->_objectiveIndex = 0;
    _missionProgress->_doneObjectives.clear();

    ScreenHelper::AddLayerToScreen(ScreenMission::_pInstance(), ScreenLayerMissionTasks::_pInstance());
    UpdateObjectivePositionMarkers();
    _OnMissionStepStart.Raise(step);
    if (auto* tasks = ScreenLayerMissionTasks::_pInstance()) tasks->OnMissionStepStart(step);
    UpdateObjectiveUI(false);

    // Replays through CompleteObjective, so events and task ticks follow as for a fresh
    // completion. If all objectives were done, the last one starts the next step from inside this
    // loop, while the local reference still means the old step.
    for (const int index : done) CompleteObjective(step._objectives[index]);
}

void MissionController::CompleteObjective(const Objective& objective) {
    if (!HasMissionInProgress() || _missionProgress->_isPlayerDead) return;
    Effects::PlaySound(GlobalDefines::AUDIO_GROUP_OBJECTIVE_COMPLETE, kObjectiveCompleteSoundDelay);
    // Recorded before the event, so listeners already find the objective complete.
    RecordObjective(objective);
    Log::Info("{} Mission Objective Complete -> {}, {}", DEBUG_LOG_PREFIX, _currentMission->Name(),
              EnumName(objective._type));
    _OnObjectiveComplete.Raise(objective);
    if (auto* tasks = ScreenLayerMissionTasks::_pInstance()) tasks->OnObjectiveComplete(objective);

    // A listener may have ended the mission. IsMissionStepComplete is true without a step, so
    // without the first test CompleteMissionStep would dereference null.
    if (_currentMissionStep && IsMissionStepComplete()) CompleteMissionStep();
    // Saved after the step change, so the record names the new step. After a win no progress is
    // written, as _isMissionComplete is set.
    SaveNowAndAtFrameEnd();
    UpdateObjectivePositionMarkers();
}

void MissionController::RecordObjective(const Objective& objective) {
    // A second report of the same objective would otherwise raise the stored count twice.
    if (IsObjectiveComplete(objective)) return;
    _completedObjectives.push_back(&objective);
    if (!_currentMissionStep) return;
    for (int index = 0; index < std::ssize(_currentMissionStep->_objectives); ++index) {
        if (&_currentMissionStep->_objectives[index] != &objective) continue;
        // Stores the position in the step, as an address means nothing after a restart. Finishing
        // the third objective first gives {2} and a count of 1.
        _missionProgress->_doneObjectives.push_back(index);
        ++_missionProgress->_objectiveIndex;
    }
}

/// The record keeps the finished step's full count until the next step starts, so a resume from here goes on too.
void MissionController::CompleteMissionStep() {
    const Step& step = *_currentMissionStep;
    _OnMissionStepComplete.Raise(step);
    SetZombiePhase(step._changeZombiePhaseTo);
    // A listener may have ended the mission.
    if (_currentMissionStep != &step) return;

    if (&step == &_currentMission->_pMissionSteps().back()) {
        CompleteMission();
    } else {
        StartMissionStep(_missionProgress->_stepIndex + 1, 0);
    }
}

// Compares addresses, so two objectives with equal content stay distinct.
bool MissionController::IsObjectiveComplete(const Objective& objective) {
    return std::ranges::find(_completedObjectives, &objective) != _completedObjectives.end();
}

bool MissionController::IsMissionStepComplete() {
    return !_currentMissionStep || std::ranges::all_of(_currentMissionStep->_objectives, IsObjectiveComplete);
}

bool MissionController::IsAllMissionStepsComplete() {
    return _currentMission && std::ranges::all_of(_currentMission->_pMissionSteps(), [](const Step& step) {
               return std::ranges::all_of(step._objectives, IsObjectiveComplete);
           });
}

bool MissionController::HasReachedLocation(eLocation location) {
    if (!_currentMission || !_currentMissionStep) return false;
    for (const Step& step : _currentMission->_pMissionSteps()) {
        for (const Objective& objective : step._objectives) {
            const bool leadsThere = objective._type == eMissionType::REACH_LOCATION && objective._location == location;
            // The address comparison holds because _currentMissionStep points into this same
            // vector. Steps before it count as done by position, since a resume does not refill
            // _completedObjectives for them: in step 2, the locations of steps 0 and 1 are
            // reached.
            if (leadsThere && (&step < _currentMissionStep || IsObjectiveComplete(objective))) return true;
        }
    }
    return false;
}
