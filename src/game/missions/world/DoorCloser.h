#pragma once

#include <vector>

#include "engine/scene/Component.h"

class CharacterBase;
class Door;
class InteractionTrigger;
class Player;

/// Lies beyond a door, and shuts it once the player and the living team have come through.
class DoorCloser : public Component {
public:
    static void Describe(TypeBuilder<DoorCloser>& type);

private:
    void OnCreate() override;

    void OnCharacterEnter(CharacterBase* character);
    void OnDoorOpen();
    const Player* PlayerBeyondDoor() const;
    bool IsBeyondDoor(const CharacterBase& character) const;
    bool HasTeamPassed() const;

    Ref<Door> _door;

    Ref<InteractionTrigger> _interactionTrigger;
    std::vector<Ref<CharacterBase>> _interactedCharacters;
    bool _isComplete = false;
};
