#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"

class CharacterBase;
class InteractionTrigger;
class VirtualCamera;

/// Takes one look through the camera below it, the first time in a mission that its trigger is entered.
class CameraFocuser : public Component {
public:
    static void Describe(TypeBuilder<CameraFocuser>& type);

private:
    void OnCreate() override;

    void OnCharacterEnter(CharacterBase* character);
    Routine Focus();

    /// `NOT_SET` for any.
    eZombiePhase _phase = eZombiePhase::NOT_SET;
    /// All three in real seconds.
    float _blendInDuration = 0.5f;
    float _blendOutDuration = 0.5f;
    float _holdDuration = 0.5f;
    bool _pauseTime = true;

    std::string _id;
    Ref<InteractionTrigger> _interactionTrigger;
    Ref<VirtualCamera> _camera;
    bool _isComplete = false;
};
