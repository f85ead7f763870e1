/*
 * Links one place in a mission scene to the mission's step events. On creation it hides its
 * marker, then subscribes to step start and completion; both handlers ask the same question of the
 * step before they touch the marker. Entry into the trigger takes a separate path, straight to the
 * mission controller.
 */
#include "game/missions/MissionObjectiveLocation.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"
#include "game/missions/MissionController.h"

namespace {
constexpr float kMarkerLingerTime = 1;
}

void MissionObjectiveLocation::Describe(TypeBuilder<MissionObjectiveLocation>& type) {
    type.Field("_location", &MissionObjectiveLocation::_location).Field("_marker", &MissionObjectiveLocation::_marker);
}

void MissionObjectiveLocation::OnCreate() {
    HideMarker(0);
    MissionController::_OnMissionStepStart.Subscribe(this, &MissionObjectiveLocation::OnMissionStepStart);
    MissionController::_OnMissionStepComplete.Subscribe(this, &MissionObjectiveLocation::OnMissionStepComplete);
}

void MissionObjectiveLocation::OnTriggerEnter(Collider& other) {
    if (!other.Object().HasTag(GlobalDefines::TAG_PLAYER)) return;
    // Sent on each entry by the player, whether or not the current step asks for this place.
    MissionController::OnPlayerReachedLocation(_location);
    ScreenLayerPositionMarkers* markers = ScreenLayerPositionMarkers::_pInstance();
    if (markers && markers->_pIsShowing()) markers->RemoveMarker(&Object());
}

void MissionObjectiveLocation::OnMissionStepStart(const Mission::MissionStep& missionStep) {
    if (IsAskedForBy(missionStep)) ShowMarker();
}

void MissionObjectiveLocation::OnMissionStepComplete(const Mission::MissionStep& missionStep) {
    if (IsAskedForBy(missionStep)) HideMarker(kMarkerLingerTime);
}

bool MissionObjectiveLocation::IsAskedForBy(const Mission::MissionStep& missionStep) const {
    // The type must match as well as the place, and one match is enough. A step without objectives
    // yields false.
    return std::ranges::any_of(missionStep._objectives, [this](const Mission::MissionStepObjective& objective) {
        return objective._type == eMissionType::REACH_LOCATION && objective._location == _location;
    });
}

void MissionObjectiveLocation::ShowMarker() {
    if (_marker) _marker->SetActive(true);
}

void MissionObjectiveLocation::HideMarker(float delay) {
    if (!_marker) return;
    // Zero hides at once. HideMarkerAfter ends by calling back with 0, so the wait cannot start
    // again, and `_marker` is tested afresh after it.
    if (delay == 0) {
        _marker->SetActive(false);
    } else {
        StartRoutine(HideMarkerAfter(delay));
    }
}

Routine MissionObjectiveLocation::HideMarkerAfter(float delay) {
    co_await WaitSeconds(delay);
    HideMarker(0);
}
