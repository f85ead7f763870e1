#pragma once

#include "engine/scene/Component.h"
#include "game/missions/Mission.h"

/// A trigger volume that reports the player's arrival, and shows its marker while the current step asks for it.
class MissionObjectiveLocation : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionLocationObjective] ";

    static void Describe(TypeBuilder<MissionObjectiveLocation>& type);

    void ShowMarker();
    /// `delay` is in game time.
    void HideMarker(float delay);

    eLocation _pLocation() const { return _location; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    void OnMissionStepStart(const Mission::MissionStep& missionStep);
    void OnMissionStepComplete(const Mission::MissionStep& missionStep);
    bool IsAskedForBy(const Mission::MissionStep& missionStep) const;
    Routine HideMarkerAfter(float delay);

    eLocation _location = eLocation::HOME_BASE;
    Ref<SceneObject> _marker;
};
