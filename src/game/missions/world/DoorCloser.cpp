#include "game/missions/world/DoorCloser.h"

#include <algorithm>
#include <cmath>

#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/InteractionTrigger.h"

namespace {
constexpr float kDoorClearance = 0.6f;
}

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
    const Player* player = PlayerBeyondDoor();
    if (!player || !HasTeamPassed()) return;
    // The last sample may be from before the door, where a resumed mission would leave the player shut out.
    MissionController::SetPlayerMissionProgressPosition(player->_pPosition());
    if (_door) _door->Close();
    _isComplete = true;
}

void DoorCloser::OnDoorOpen() {
    _interactedCharacters.clear();
    _isComplete = false;
}

/// Null until the player has come through, and again once they have turned back.
const Player* DoorCloser::PlayerBeyondDoor() const {
    for (const Ref<CharacterBase>& character : _interactedCharacters) {
        const Player* player = character.As<Player>();
        if (player) return IsBeyondDoor(*player) ? player : nullptr;
    }
    return nullptr;
}

bool DoorCloser::IsBeyondDoor(const CharacterBase& character) const {
    if (!_door) return true;
    const SceneObject& door = _door->Object();
    const float beyond = std::copysign(1.f, door.InverseTransformPoint(Object().Position()).z);
    return door.InverseTransformPoint(character._pPosition()).z * beyond > kDoorClearance;
}

/// Each living companion must be beyond the door now: one who came through and went back out again would be shut out.
bool DoorCloser::HasTeamPassed() const {
    const auto isAlive = [](const CharacterInfoPtr& survivor) { return !survivor->IsDead(); };
    const CharacterInfoList team = PlayerSession::GetCharacterInfosForMission();
    const auto livingTeam = std::ranges::count_if(team, isAlive);
    if (std::ssize(_interactedCharacters) <= livingTeam) return false;
    return std::ranges::all_of(team, [&](const CharacterInfoPtr& survivor) {
        const Survivor* companion = isAlive(survivor) ? Survivor::FindSurvivorById(survivor->_id) : nullptr;
        return !companion || companion->_pIsDead() || IsBeyondDoor(*companion);
    });
}
