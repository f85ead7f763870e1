#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/missions/MissionController.h"

class Animator;
class AudioSource;
class CharacterBase;
class InteractionTrigger;
class ParticleEffect;
class RigidBody;

/// A body that the player shoves by walking against it, and that stands still otherwise.
class Pushable : public Component, public MissionController::IMissionSaveable {
public:
    static void Describe(TypeBuilder<Pushable>& type);

    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    /// `force` is an impulse at the world point `fromPosition`. Refused unless the player stands in the trigger.
    void Push(Vector3 fromPosition, Vector3 force, CharacterBase* pusher);

    float _pCameraFov() const { return _cameraFov; }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnCharacterInteractionStay(CharacterBase* character);
    void OnCharacterInteractionFinish(CharacterBase* character);
    void ShowMovement(bool isMoving);
    void StartMoveSound();
    void StopMoveSound();

    Ref<RigidBody> _body;
    Ref<SceneObject> _visual;
    float _cameraFov = 40;
    Ref<Animator> _animator;
    Ref<ParticleEffect> _pushPfx;

    std::string _saveKey;
    Ref<AudioSource> _moveAS;
    Ref<InteractionTrigger> _interactionTrigger;
    Ref<CharacterBase> _interactingCharacter;
};
