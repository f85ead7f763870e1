/*
 * Answers lookups in the balance tables, which are bound to named fields by the Describe functions
 * and then only read here. Each lookup is a linear scan, so where two rows share a key, their
 * order in the table decides. Character getters go through RequireCharacter, which adds an error
 * log to the silent TryGetCharacter, and they fall back to a null sprite or a placeholder text.
 */
#include "game/meta/data/GameData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/meta/data/InventoryItemData.h"

namespace {
constexpr char kUndefined[] = "undefined";
}

void GameData::PlayerLevel::Describe(TypeBuilder<PlayerLevel>& type) {
    type.Field("_level", &PlayerLevel::_level).Field("_requiredXp", &PlayerLevel::_requiredXp);
}

void GameData::MissionTimeBonus::Describe(TypeBuilder<MissionTimeBonus>& type) {
    type.Field("_timeSecs", &MissionTimeBonus::_timeSecs).Field("_xpBonus", &MissionTimeBonus::_xpBonus);
}

void GameData::ZombieXpBonus::Describe(TypeBuilder<ZombieXpBonus>& type) {
    type.Field("_zombieType", &ZombieXpBonus::_zombieType)
        .Field("_xpBonus", &ZombieXpBonus::_xpBonus)
        .Field("_xpAssistBonus", &ZombieXpBonus::_xpAssistBonus);
}

void GameData::Character::Describe(TypeBuilder<Character>& type) {
    type.Field("_character", &Character::_character)
        .Field("_avatar", &Character::_avatar)
        .Field("_name", &Character::_name)
        .Field("_description", &Character::_description);
}

void GameData::Describe(TypeBuilder<GameData>& type) {
    type.Field("_maxTeamMembers", &GameData::_maxTeamMembers)
        .Field("_playerPrefab", &GameData::_playerPrefab)
        .Field("_suvivorPrefab", &GameData::_suvivorPrefab)
        .Field("_playerLevels", &GameData::_playerLevels)
        .Field("_missionTimeBonus", &GameData::_missionTimeBonus)
        .Field("_zombieBonus", &GameData::_zombieBonus)
        .Field("_inventoryItems", &GameData::_inventoryItems)
        .Field("_characters", &GameData::_characters);
}

// Returns a pointer into _characters, so it is valid only while that table stays unchanged. With
// duplicate rows for a look, the first one wins.
const GameData::Character* GameData::TryGetCharacter(eCharacterType characterType) const {
    const auto row = std::ranges::find(_characters, characterType, &Character::_character);
    return row == _characters.end() ? nullptr : &*row;
}

// Logs but still returns null, so callers must check the result. The operation text only labels
// the log line.
const GameData::Character* GameData::RequireCharacter(eCharacterType characterType, std::string_view operation) const {
    const Character* row = TryGetCharacter(characterType);
    if (!row)
        Log::Error("{} {}: data not found for character {}", DEBUG_LOG_PREFIX, operation, EnumName(characterType));
    return row;
}

std::optional<size_t> GameData::_pMostHomebaseSurvivors() const {
    if (_characters.empty()) return std::nullopt;
    return _characters.size();
}

// The check comes before the cast because a negative int would turn into a huge size_t.
std::optional<size_t> GameData::_pMostTeamMembers() const {
    if (_maxTeamMembers <= 0) return std::nullopt;
    return static_cast<size_t>(_maxTeamMembers);
}

Sprite* GameData::GetCharacterAvatar(eCharacterType characterType) const {
    const Character* row = RequireCharacter(characterType, "GetAvatar");
    return row ? row->_avatar.Get() : nullptr;
}

// A missing row gives the text "undefined", while a row whose name is empty gives the empty name.
std::string GameData::GetCharacterName(eCharacterType characterType) const {
    const Character* row = RequireCharacter(characterType, "GetCharacterName");
    return row ? row->_name : kUndefined;
}

std::string GameData::GetCharacterDescription(eCharacterType characterType) const {
    const Character* row = RequireCharacter(characterType, "GetCharacterDescription");
    return row ? row->_description : kUndefined;
}

InventoryItemData* GameData::GetInventoryItemById(std::string_view id) const {
    for (InventoryItemData* item : _inventoryItems) {
        // Empty slots in the item list are skipped, since an unset reference has no id to compare.
        if (item && item->_pId() == id) return item;
    }
    return nullptr;
}

// Several items may share a resource type, and the first in the table is returned. NULL_ is the
// default type of an item, so asking for it can match an item that had none set.
InventoryItemData* GameData::GetInventoryItemByResourceType(eResourceType resourceType) const {
    for (InventoryItemData* item : _inventoryItems) {
        if (item && item->_pResourceType() == resourceType) return item;
    }
    return nullptr;
}

int GameData::GetMissionTimeBonus(float time) const {
    // Scanning from the back finds the latest row already reached, which relies on rows sorted by
    // rising time. With rows at 60 and 120 seconds, a time of 90 fails the second row and takes
    // the bonus of the first.
    for (auto row = _missionTimeBonus.rbegin(); row != _missionTimeBonus.rend(); ++row) {
        if (row->_timeSecs <= time) return row->_xpBonus;
    }
    return _missionTimeBonus.empty() ? 0 : _missionTimeBonus.back()._xpBonus;
}
