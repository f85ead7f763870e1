/*
 * Declares the manager of the home base, whose work falls into arrival and departure, spawning
 * people, and rounds of upgrade offers. These share the sorted area list, the focused area and the
 * spawned player. The cutscene flags are static, so they can be set while no home base exists and
 * are read on the first frame of the next one.
 */
#pragma once

#include <typeinfo>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/meta/homebase/HomeBaseArea.h"
#include "game/meta/session/CharacterInfo.h"

class BoxCollider;
class CutsceneMissionComplete;
class CutsceneMissionFail;
class GameData;
class GameEventListener;
class Player;

/// Runs the hub between missions: its people, the cutscene owed from the last mission, upgrades and the next team.
class HomeBaseManager : public Component {
public:
    static void Describe(TypeBuilder<HomeBaseManager>& type);

    static HomeBaseManager* _pInstance() { return _sInstance; }
    static bool _pPlayMissionCompleteCutscene() { return _sPlayMissionCompleteCutscene; }
    // Takes effect on the first frame of a home base; setting it later waits for the next one.
    static void _pPlayMissionCompleteCutscene(bool value) { _sPlayMissionCompleteCutscene = value; }
    static bool _pPlayMissionFailCutscene() { return _sPlayMissionFailCutscene; }
    static void _pPlayMissionFailCutscene(bool value) { _sPlayMissionFailCutscene = value; }

    void SelectCharacterForMission(const CharacterInfoPtr& info);
    void UnSelectCharacterForMission(const CharacterInfoPtr& info);
    bool IsCharacterSelectedForMission(const CharacterInfoPtr& info) const;
    void ClearSelectedCharactersForMission();
    void ShowMissionSelectScreen();
    void StartMission();
    void OnPlayerExitHomeBase();

    void CheckForUpgradableAreas();
    void FocusOnNextUpgradeableArea();
    void UpgradeArea();

    /// The first area whose class is exactly `T`.
    template <class T>
    T* GetAreaByType() const {
        // typeid on the object gives its run-time class, so a class derived from T is passed over
        // and the static_cast is exact. The null test comes first because typeid throws on a
        // dereferenced null pointer.
        for (HomeBaseArea* area : _areas) {
            if (area && typeid(*area) == typeid(T)) return static_cast<T*>(area);
        }
        return nullptr;
    }

    int _pNumSelectedCharactersForMission() const { return static_cast<int>(_selectedCharactersForMission.size()); }
    CutsceneMissionComplete* _pCutsceneMissionComplete() const { return _cutsceneMissionComplete; }
    CutsceneMissionFail* _pCutsceneMissionFail() const { return _cutsceneMissionFail; }
    // Null when the game data has no player prefab or the prefab carries no Player.
    Player* _pPlayer() const { return _player; }
    /// In focus order.
    const std::vector<Ref<HomeBaseArea>>& _pAreas() const { return _areas; }

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void SpawnPlayer();
    void AimFollowCamera();
    // Spawns nobody, without an error, when the prefab or its Survivor component is missing.
    void SpawnSurvivor(const CharacterInfo& info);
    Vector3 PlayerSpawnPosition() const;
    Vector3 FindSurvivorSpawnPosition() const;

    // Calls OnArrived when the cutscene is over, or at once when given null.
    void ArriveThrough(Cutscene* cutscene);
    void OnArrived();

    void UpdateUpgradePanel();
    // Null when the current round has no areas left.
    HomeBaseArea* GetNextUpgradableArea() const;
    void CheckForBaseLevelUp() const;

    // Held by the first manager created and cleared when that one is destroyed.
    static inline Ref<HomeBaseManager> _sInstance;
    static inline bool _sPlayMissionCompleteCutscene = false;
    static inline bool _sPlayMissionFailCutscene = false;

    Ref<SceneObject> _playerSpawnPoint;
    Ref<GameEventListener> _missionSelectListener;
    // Survivors are scattered over this box; without it they appear at the world origin.
    Ref<BoxCollider> _spawnArea;
    Ref<CutsceneMissionComplete> _cutsceneMissionComplete;
    Ref<CutsceneMissionFail> _cutsceneMissionFail;
    /// Where the dead would break in; nothing sends them yet.
    std::vector<Ref<SceneObject>> _zombieSpawnPoints;
    Ref<Player> _player;
    // Source of the player and survivor prefabs.
    Ref<GameData> _gameData;
    CharacterInfoList _selectedCharactersForMission;
    // Filled and sorted once in OnCreate. Entries can turn null when an area is destroyed, so
    // later loops test them.
    std::vector<Ref<HomeBaseArea>> _areas;
    /// During a round of offers, those that have not been answered yet.
    std::vector<Ref<HomeBaseArea>> _upgradableAreas;
    // The area on offer now. While it is null, UpdateUpgradePanel keeps the offer closed.
    Ref<HomeBaseArea> _focusedArea;
};
