#pragma once

#include "engine/scene/Component.h"

class CharacterBase;

/// Turns the contacts of its trigger collider into events about the player and the survivors.
class InteractionTrigger : public Component {
public:
    static void Describe(TypeBuilder<InteractionTrigger>& type);

    Event<CharacterBase*> _OnCharacterEnter;
    Event<CharacterBase*> _OnCharacterStay;
    Event<CharacterBase*> _OnCharacterExit;

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Report(const Event<CharacterBase*>& event, const SceneObject& other) const;

    bool _useTriggerStay = false;
    bool _playerInteraction = false;
    bool _survivorInteraction = false;
};
