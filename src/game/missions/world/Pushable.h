#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class CharacterBase;

/// A body that the player shoves by walking against it, and that stands still otherwise.
class Pushable : public Component, public MissionController::IMissionSaveable {
public:
    static void Describe(TypeBuilder<Pushable>& type);

    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    /// `force` is an impulse at the world point `fromPosition`.
    void Push(Vector3 fromPosition, Vector3 force, CharacterBase* pusher);

    float _pCameraFov() const { return _cameraFov; }

private:
    float _cameraFov = 40;
};
