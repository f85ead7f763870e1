/*
 * Gathers the looks on offer, puts a player on the stand and opens the selection screen. Presses
 * to the right and left step round the pool through ShowLook, which keeps the index, the chosen
 * look and the player on the stand in step. The choice reaches PlayerSession only in
 * OnCharacterSelected, just before the front end loads.
 */
#include "game/meta/homebase/CharacterSelectManager.h"

#include <algorithm>

#include "app/startup/KorviScriptableObjectReference.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/meta/data/GameData.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/screens/ScreenCharacterSelect.h"
#include "presentation/audio/SoundFacade.h"

namespace {
constexpr int kPlayerId = -1;
}

void CharacterSelectManager::Describe(TypeBuilder<CharacterSelectManager>& type) {
    type.Field("_playerSpawnPoint", &CharacterSelectManager::_playerSpawnPoint);
}

void CharacterSelectManager::OnCreate() {
    if (!_sInstance) _sInstance = this;
    const bool hasChosenBefore = PlayerSession::_pHasSelectedCharacter();
    // Read before the two calls below, as the pool's index and the spawned player both depend on
    // it.
    if (hasChosenBefore) _playerCharacter = PlayerSession::GetPlayerCharacter();
    FillCharacterPool();
    SpawnPlayer();
    if (!hasChosenBefore && SoundFacade::_pExists()) {
        SoundFacade::_pInstance()->PlayMusic(GlobalDefines::AUDIO_MUSIC_CHARACTER_SELECT);
    }
    ScreenHelper::ShowScreen(ScreenCharacterSelect::_pInstance(), false);
}

void CharacterSelectManager::FillCharacterPool() {
    const CharacterInfoList& survivors = PlayerSession::GetCharacterInfosForHomebase();
    for (int number = 0; number < GlobalDefines::kNumOfferedLooks; ++number) {
        const auto look = static_cast<eCharacterType>(number);
        if (std::ranges::find(survivors, look, &CharacterInfo::_character) != survivors.end()) continue;
        // The pool's size before the look is added is the index it will have. If survivors wear
        // only look 1 out of 0 to 3, the pool is 0, 2, 3 and look 2 gets index 1. A current look
        // that a survivor wears leaves the index at -1.
        if (look == _playerCharacter) _characterPoolIndex = static_cast<int>(_characterPool.size());
        _characterPool.push_back(look);
    }
}

void CharacterSelectManager::SpawnPlayer() {
    const auto* gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    // With no player on the stand, the looks can still be stepped through and chosen.
    if (!gameData || !gameData->_pPlayerPrefab()) return;
    const SceneObject& stand = _playerSpawnPoint ? *_playerSpawnPoint : Object();
    _player = Instantiate(*gameData->_pPlayerPrefab(), stand.Position(), stand.Rotation()).GetComponent<Player>();
    if (!_player) return;
    _player->Initialise(_playerCharacter, eBehaviourType::PLAYER_CHARACTER_SELECT, kPlayerId);
    _player->HolsterWeapon();
}

void CharacterSelectManager::OnCharacterSelectRightPressed() { ShowLook(_characterPoolIndex + 1); }

// An index of -1 counts as 0 here, so that the step wraps to the last look. Without this, -1 would
// lead to -2, which in a pool of 4 is index 2 and passes over the last.
void CharacterSelectManager::OnCharacterSelectLeftPressed() { ShowLook(std::max(_characterPoolIndex, 0) - 1); }

/// The index may lie one step beyond either end.
void CharacterSelectManager::ShowLook(int poolIndex) {
    const int count = static_cast<int>(_characterPool.size());
    if (count == 0) return;
    // Adding the count keeps the remainder from being negative: in a pool of 4, -1 gives 3 and 4
    // gives 0.
    _characterPoolIndex = (poolIndex + count) % count;
    _playerCharacter = _characterPool[_characterPoolIndex];
    if (_player) _player->SetCharacter(_playerCharacter);
}

void CharacterSelectManager::OnCharacterSelected() {
    PlayerSession::SetPlayerCharacter(_playerCharacter);
    LoadFrontEnd();
}

void CharacterSelectManager::LoadFrontEnd() { FrontEndController::LoadScene(GlobalDefines::SCENE_NAME_FRONT_END); }
