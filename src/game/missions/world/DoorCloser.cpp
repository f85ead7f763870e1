#include "game/missions/world/DoorCloser.h"

#include <algorithm>

#include "game/characters/player/Player.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/InteractionTrigger.h"

void DoorCloser::Describe(TypeBuilder<DoorCloser>& type) {
    type.Field("_door", &DoorCloser::_door).State("_isComplete", &DoorCloser::_isComplete);
}

void DoorCloser::OnCreate() {
    _interactionTrigger = Object().GetComponentInChildren<InteractionTrigger>();
    if (_interactionTrigger) _interactionTrigger->_OnCharacterEnter.Subscribe(this, &DoorCloser::OnCharacterEnter);
    if (_door) _door->_OnOpen.Subscribe(this, &DoorCloser::OnDoorOpen);
}

void DoorCloser::OnCharacterEnter(CharacterBase* character) {
    if (_isComplete) return;
    if (std::ranges::count(_interactedCharacters, character, &Ref<CharacterBase>::Get) == 0) {
        _interactedCharacters.emplace_back(character);
    }
    if (!HasEveryonePassed()) return;
    // The last sample may be from before the door, where a resume would leave the player shut out.
    if (const Player* player = MissionSceneManager::CurrentPlayer()) {
        MissionController::SetPlayerMissionProgressPosition(player->_pPosition());
    }
    if (_door) _door->Close();
    _isComplete = true;
}

void DoorCloser::OnDoorOpen() {
    _interactedCharacters.clear();
    _isComplete = false;
}

bool DoorCloser::HasEveryonePassed() const {
    const auto isPlayer = [](const Ref<CharacterBase>& character) { return character.As<Player>() != nullptr; };
    const auto isAlive = [](const CharacterInfoPtr& survivor) { return !survivor->IsDead(); };
    const auto livingTeam = std::ranges::count_if(PlayerSession::GetCharacterInfosForMission(), isAlive);
    return std::ranges::any_of(_interactedCharacters, isPlayer) && std::ssize(_interactedCharacters) > livingTeam;
}
