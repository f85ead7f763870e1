#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "engine/scene/Component.h"
#include "game/meta/session/CharacterInfo.h"
#include "game/meta/session/HomeBaseAreaInfo.h"
#include "game/meta/session/Inventory.h"

class CharacterData;
class GameData;
class InventoryItemData;

/// The player's progress, for the whole run. The component's start-up job loads the record; until then every change is
/// ignored and every query gives a default. A change that is not said to save reaches the store with the next save.
class PlayerSession : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[PlayerSession] ";
    static constexpr char SAVE_KEY[] = "SK_PsSd";
    /// Where a record that cannot be read is kept. Later ones get this key with 2, 3 and so on behind it.
    static constexpr char kUnreadableKey[] = "SK_PsSd_Unreadable";
    static constexpr float DEFAULT_ROTATION_SENSITIVITY = 0.75f;

    struct SessionData {
        static void Describe(TypeBuilder<SessionData>& type);

        CharacterInfo _playerInfo;
        CharacterInfoList _homebaseSurvivorInfo;
        Inventory _inventory;
        float _rotationSensitivity = DEFAULT_ROTATION_SENSITIVITY;
        int _baseLevel = 1;
        std::vector<HomeBaseAreaInfo> _homebaseAreaInfo;
        /// Stored after `_homebaseSurvivorInfo`, but beyond what the game can hold, and so left out of play.
        CharacterInfoList _heldBackSurvivorInfo;
        KeptFields _keptFields;
    };

    static void Describe(TypeBuilder<PlayerSession>& type);

    /// Each carries the new value.
    static inline Event<int> _OnUpdatePlayerAmmoClip;
    static inline Event<int> _OnUpdatePlayerAmmo;
    static inline Event<int> _OnPlayerXpChanged;
    static inline Event<int> _OnPlayerLevelChanged;

    static void Load();
    static void Save();
    static bool _pHasSessionData() { return _sessionData.has_value(); }
    static GameData* _pGameData() { return _gameData; }

    static bool _pHasSelectedCharacter();
    static eCharacterType GetPlayerCharacter();
    /// Saves.
    static void SetPlayerCharacter(eCharacterType character);
    static float _pRotationSensitivity();
    /// Saves.
    static void SetRotationSensitivity(float value);

    static std::optional<int> TryGetPlayerAmmo();
    static void UpdatePlayerAmmo(int ammo);
    static std::optional<float> TryGetPlayerHealth();
    static void UpdatePlayerHealth(float health);
    static int GetNumPlayerAmmoClips();
    static bool CanAddAmmoClips(int numClipsToAdd);
    /// Knows no upper bound: callers ask `CanAddAmmoClips` first.
    static void AddPlayerAmmoClip(int clipAmount);
    static void RemovePlayerAmmoClip();
    static void ClampAmmoClips();

    static int _pPlayerLevel();
    static int GetPlayerLevel() { return _pPlayerLevel(); }
    static int GetPlayerXp();
    /// 0 without a level table, and then no level is ever gained.
    static int GetRequiredPlayerXpToLevelUp();
    /// Gains one level at most; the surplus counts towards the next award.
    static void AddPlayerXp(int xp);
    /// Both give the XP that they awarded.
    static int AddPlayerXpFromZombieKill(eZombieType zombieType);
    static int AddPlayerXpFromZombieKillAssist(eZombieType zombieType);

    static int _pNumHomebaseSurviours();
    static const CharacterInfoList& GetCharacterInfosForHomebase();
    static CharacterInfoPtr GetCharacterInfoForHomebase(int id);
    static CharacterInfoList GetCharacterInfosForMission();
    /// Gives the record its home-base id, and saves.
    static void AddSurvivorToHomebase(const CharacterInfoPtr& survivorInfo);
    /// Stores them in turn after the others, out of play, and saves once.
    static void AddSurvivorsOutOfPlay(const CharacterInfoList& survivors);
    static void OnStartMission(const CharacterInfoList& selected);
    /// Brings the player and the survivors back to their home-base state, and saves.
    static void OnMissionEnd();

    static void AddInventoryItem(std::string_view itemId, int amount);
    static void AddInventoryItem(const InventoryItemData* itemData, int amount);
    static void RemoveInventoryItem(std::string_view itemId, int amount);
    static void RemoveInventoryResourceItem(eResourceType type, int amount);
    static bool IsInInventory(std::string_view itemId);
    static int GetInventoryItemAmount(std::string_view itemId);
    static int GetInventoryResourceAmount(eResourceType type);

    static int _pBaseLevel();
    static void IncreaseBaseLevel();
    static int GetBaseAreaLevel(std::string_view id);
    /// Saves.
    static void IncreaseBaseAreaLevel(std::string_view id);

    void OnStartInitialising() override;

private:
    static SessionData NewSessionData();
    /// Moves whoever is beyond what the game data allows out of play, and says so.
    static void HoldBackExcess(SessionData& data);
    static std::string Write(const SessionData& data);
    static bool IsHomebaseFull();

    static inline Ref<PlayerSession> _instance;
    static inline Ref<GameData> _gameData;
    static std::optional<SessionData> _sessionData;

    Ref<CharacterData> _playerData;
};
