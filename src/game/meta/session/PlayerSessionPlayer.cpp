/*
 * Reads and changes the player's own part of the session record. Kill awards look up their bonus
 * in the game data and pass it to AddPlayerXp, which settles a level-up against the level table
 * before it reports the new XP. Ammo, clips, level and XP announce their changes through events,
 * while health is stored silently. Only the setters for the character and the rotation sensitivity
 * save by themselves.
 */
#include <algorithm>
#include <limits>

#include "engine/math/Math.h"
#include "game/meta/data/GameData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayLevelUp.h"

namespace {

// Only exactly this value reads as not stored; 0 is a real health and means dead.
constexpr float kHealthNotStored = -1;

// The member pointer selects which bonus of the row is paid, so kills and assists share one
// lookup. A zombie type without a row gives 0 and raises no event.
int AwardKillXp(eZombieType zombieType, int GameData::ZombieXpBonus::*column) {
    const GameData* gameData = PlayerSession::_pGameData();
    if (!gameData) return 0;
    const auto row = std::ranges::find(gameData->_pZombieBonus(), zombieType, &GameData::ZombieXpBonus::_zombieType);
    if (row == gameData->_pZombieBonus().end()) return 0;
    const int xp = (*row).*column;
    PlayerSession::AddPlayerXp(xp);
    return xp;
}

}  // namespace

bool PlayerSession::_pHasSelectedCharacter() { return GetPlayerCharacter() != eCharacterType::UNDEFINED; }

eCharacterType PlayerSession::GetPlayerCharacter() {
    // Without a record this counts as a selected character, whereas a fresh record holds UNDEFINED
    // and does not.
    return _sessionData ? _sessionData->_playerInfo._character : eCharacterType::BIKER_MALE;
}

void PlayerSession::SetPlayerCharacter(eCharacterType character) {
    if (!_sessionData) return;
    _sessionData->_playerInfo._character = character;
    Save();
}

float PlayerSession::_pRotationSensitivity() { return _sessionData ? _sessionData->_rotationSensitivity : 0; }

void PlayerSession::SetRotationSensitivity(float value) {
    if (!_sessionData) return;
    _sessionData->_rotationSensitivity = value;
    Save();
}

std::optional<int> PlayerSession::TryGetPlayerAmmo() {
    if (!_sessionData || _sessionData->_playerInfo._ammo == CharacterInfo::DEFAULT_AMMO) return std::nullopt;
    return _sessionData->_playerInfo._ammo;
}

void PlayerSession::UpdatePlayerAmmo(int ammo) {
    if (!_sessionData) return;
    _sessionData->_playerInfo._ammo = ammo;
    _OnUpdatePlayerAmmo.Raise(ammo);
}

std::optional<float> PlayerSession::TryGetPlayerHealth() {
    if (!_sessionData || _sessionData->_playerInfo._health == kHealthNotStored) return std::nullopt;
    return _sessionData->_playerInfo._health;
}

void PlayerSession::UpdatePlayerHealth(float health) {
    if (_sessionData) _sessionData->_playerInfo._health = health;
}

int PlayerSession::GetNumPlayerAmmoClips() { return _sessionData ? _sessionData->_playerInfo._ammoClips : 0; }

bool PlayerSession::CanAddAmmoClips(int numClipsToAdd) {
    return _sessionData && _sessionData->_playerInfo.CanAddAmmoClips(numClipsToAdd);
}

void PlayerSession::AddPlayerAmmoClip(int clipAmount) {
    if (!_sessionData) return;
    // Clamping first keeps a negative stored count from swallowing new clips: -2 plus 1 becomes 1
    // instead of -1.
    ClampAmmoClips();
    _sessionData->_playerInfo._ammoClips += clipAmount;
    _OnUpdatePlayerAmmoClip.Raise(GetNumPlayerAmmoClips());
}

void PlayerSession::RemovePlayerAmmoClip() {
    if (!_sessionData) return;
    --_sessionData->_playerInfo._ammoClips;
    // Removing from 0 gives -1, which is brought back to 0; the event is raised even so.
    ClampAmmoClips();
    _OnUpdatePlayerAmmoClip.Raise(GetNumPlayerAmmoClips());
}

void PlayerSession::ClampAmmoClips() {
    if (_sessionData) _sessionData->_playerInfo._ammoClips = std::max(GetNumPlayerAmmoClips(), 0);
}

int PlayerSession::_pPlayerLevel() { return _sessionData ? _sessionData->_playerInfo._level : 0; }

int PlayerSession::GetPlayerXp() { return _sessionData ? _sessionData->_playerInfo._xp : 0; }

int PlayerSession::GetRequiredPlayerXpToLevelUp() {
    if (!_sessionData || !_gameData || _gameData->_pPlayerLevels().empty()) return 0;
    const std::vector<GameData::PlayerLevel>& levels = _gameData->_pPlayerLevels();
    // A spoilt record may hold the highest level an int can; that one has no next.
    const int level = _pPlayerLevel();
    const auto next = level == std::numeric_limits<int>::max()
                          ? levels.end()
                          : std::ranges::find(levels, level + 1, &GameData::PlayerLevel::_level);
    // Above the table its last row goes on applying: if the rows end at level 10, a player at
    // level 12 still needs the amount of that row.
    return (next == levels.end() ? levels.back() : *next)._requiredXp;
}

void PlayerSession::AddPlayerXp(int xp) {
    if (!_sessionData) return;
    CharacterInfo& player = _sessionData->_playerInfo;
    // Added as doubles, because the sum of two ints may not fit into an int.
    player._xp = Math::TruncateToInt(static_cast<double>(player._xp) + xp);

    const bool hasLevels = _gameData && !_gameData->_pPlayerLevels().empty();
    // An empty table also gives a requirement of 0, which any XP from 0 up would meet, hence
    // hasLevels. The requirement is fetched before the level rises, since afterwards it would be
    // that of the level after. With 90 XP, an award of 30 and 100 required, the player gains a
    // level and keeps 20.
    if (const int required = GetRequiredPlayerXpToLevelUp(); hasLevels && player._xp >= required) {
        player._level = Math::TruncateToInt(player._level + 1.0);
        player._xp = Math::TruncateToInt(static_cast<double>(player._xp) - required);
        ScreenHelper::ShowScreen(ScreenOverlayLevelUp::_pInstance(), true);
        _OnPlayerLevelChanged.Raise(player._level);
    }
    // Raised last and in either case, so after a level-up it carries the surplus.
    _OnPlayerXpChanged.Raise(player._xp);
}

int PlayerSession::AddPlayerXpFromZombieKill(eZombieType zombieType) {
    return AwardKillXp(zombieType, &GameData::ZombieXpBonus::_xpBonus);
}

int PlayerSession::AddPlayerXpFromZombieKillAssist(eZombieType zombieType) {
    return AwardKillXp(zombieType, &GameData::ZombieXpBonus::_xpAssistBonus);
}
