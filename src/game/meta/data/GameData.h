#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"
#include "game/characters/GameDefines.h"

class InventoryItemData;
class SceneObject;
class Sprite;

/// The game's balance tables, and its lists of items and looks.
class GameData : public DataAsset {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[GameData] ";

    struct PlayerLevel {
        static void Describe(TypeBuilder<PlayerLevel>& type);

        int _level = 0;
        /// To reach `_level` from the one before.
        int _requiredXp = 0;
    };

    struct MissionTimeBonus {
        static void Describe(TypeBuilder<MissionTimeBonus>& type);

        /// The row holds from this play time on.
        float _timeSecs = 0;
        int _xpBonus = 0;
    };

    struct ZombieXpBonus {
        static void Describe(TypeBuilder<ZombieXpBonus>& type);

        eZombieType _zombieType = eZombieType::BASIC;
        int _xpBonus = 0;
        int _xpAssistBonus = 0;
    };

    struct Character {
        static void Describe(TypeBuilder<Character>& type);

        eCharacterType _character = eCharacterType::BIKER_MALE;
        Ref<Sprite> _avatar;
        std::string _name;
        std::string _description;
    };

    static void Describe(TypeBuilder<GameData>& type);

    /// Null for a look that has no row; the three after it also log an error then.
    const Character* TryGetCharacter(eCharacterType characterType) const;
    Sprite* GetCharacterAvatar(eCharacterType characterType) const;
    std::string GetCharacterName(eCharacterType characterType) const;
    std::string GetCharacterDescription(eCharacterType characterType) const;

    InventoryItemData* GetInventoryItemById(std::string_view id) const;
    InventoryItemData* GetInventoryItemByResourceType(eResourceType resourceType) const;
    /// A time below every row gets the last row's bonus.
    int GetMissionTimeBonus(float time) const;

    int _pMaxTeamMembers() const { return _maxTeamMembers; }
    /// One for each look, which a survivor may share with the player alone; none when the table of looks is empty.
    std::optional<size_t> _pMostHomebaseSurvivors() const;
    /// None when the data sets no team size.
    std::optional<size_t> _pMostTeamMembers() const;
    SceneObject* _pPlayerPrefab() const { return _playerPrefab; }
    SceneObject* _pSuvivorPrefab() const { return _suvivorPrefab; }
    const std::vector<PlayerLevel>& _pPlayerLevels() const { return _playerLevels; }
    const std::vector<MissionTimeBonus>& _pMissionTimeBonus() const { return _missionTimeBonus; }
    const std::vector<ZombieXpBonus>& _pZombieBonus() const { return _zombieBonus; }

private:
    const Character* RequireCharacter(eCharacterType characterType, std::string_view operation) const;

    int _maxTeamMembers = 0;
    Ref<SceneObject> _playerPrefab;
    Ref<SceneObject> _suvivorPrefab;
    std::vector<PlayerLevel> _playerLevels;
    std::vector<MissionTimeBonus> _missionTimeBonus;
    std::vector<ZombieXpBonus> _zombieBonus;
    std::vector<Ref<InventoryItemData>> _inventoryItems;
    std::vector<Character> _characters;
};
