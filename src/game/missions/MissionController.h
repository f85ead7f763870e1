#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/InitialisationProxy.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/meta/session/CharacterInfo.h"
#include "game/missions/Mission.h"

class InventoryItemData;
class MissionPool;
class MissionSceneManager;
class Survivor;
class VirtualCamera;
class Zombie;
class ZombieSpawner;
struct MissionProgress;

/// Runs one mission at a time, from its choice to its rewards, and keeps the record from which it can be resumed.
///
/// The state is class-wide and outlives scenes. The component's start-up job, which must follow the player session's,
/// loads the stored record. An operation that lacks its mission, record or step does nothing, or answers a default.
class MissionController : public Component, public InitialisationProxy::ITarget {
public:
    using Step = Mission::MissionStep;
    using Objective = Mission::MissionStepObjective;

    static constexpr char DEBUG_LOG_PREFIX[] = "[MissionController] ";
    static constexpr char MISSION_PROGRESS_SAVE_KEY[] = "McMpSk";
    static constexpr char kDoneObjectivesKey[] = "McDoSk";
    static constexpr char kXpBonusKey[] = "McXbSk";

    /// An object of a mission scene whose state, under keys of its own, survives a resume.
    class IMissionSaveable {
    public:
        virtual ~IMissionSaveable() = default;
        virtual void Load() = 0;
        virtual void Save() = 0;
        virtual void DeleteSaveData() = 0;
    };

    /// A point of interest that the scene manager can show through its camera.
    class IMissionPOI {
    public:
        virtual ~IMissionPOI() = default;
        virtual std::string _pId() const = 0;
        virtual VirtualCamera* _pFocusCamera() const = 0;
        virtual bool _pHideHud() const = 0;
        virtual void OnActivatePOICamera(std::function<void()> onComplete) = 0;
    };

    static void Describe(TypeBuilder<MissionController>& type);

    static inline Event<const Objective&> _OnObjectiveComplete;
    static inline Event<const Step&> _OnMissionStepStart;
    static inline Event<const Step&> _OnMissionStepComplete;
    /// Raised just before the shutdown.
    static inline Event<> _OnMissionComplete;
    /// Raised just after it.
    static inline Event<> _OnMissionQuit;
    /// Raised by every shutdown.
    static inline Event<> _OnMissionEnd;
    static inline Event<eLocation> _OnPlayerReachedObjectiveLocation;
    static inline Event<eZombiePhase> _OnZombiePhaseChanged;
    static inline Event<> _OnItemsChanged;

    static MissionPool* _pMissionPool();
    static Mission* _pCurrentMission() { return _currentMission; }
    static bool _pIsMissionActive() { return _currentMission != nullptr; }
    static bool _pIsMissionSceneLoaded() { return _isMissionSceneLoaded; }
    /// Holds until the next mission starts.
    static bool _pIsMissionComplete() { return _isMissionComplete; }
    static std::string GetMissionName();

    static void OnMissionSelected(Mission* missionData);
    /// Takes back a choice that was not started.
    static void OnMissionDeselected();
    static void StartMission();
    static void StartFtueMission();
    static void OnMissionSceneLoaded(MissionSceneManager* missionSceneManager);
    /// `objectiveIndex` is how many of the step's objectives an earlier run has done; they are completed again.
    static void StartMissionStep(int missionStepIndex, int objectiveIndex);
    static void CompleteObjective(const Objective& objective);
    /// Those of the current step that a report could still complete.
    static std::vector<const Objective*> OpenObjectives(eMissionType type);
    static bool IsMissionStepComplete();
    static bool IsAllMissionStepsComplete();
    /// Whether an objective to reach it is done, in this run of the app or before a resume.
    static bool HasReachedLocation(eLocation location);
    static void CompleteMission();
    static void OnMissionFail();
    static void QuitMission();
    static void ShutdownMission();

    static void SaveMissionProgress();
    static bool TryLoadMissionProgress();
    /// The XP of the last completed mission. It is stored until it has been awarded.
    static int _pMissionXpBonus() { return _missionXpBonus; }
    static void _pMissionXpBonus(int value);
    /// Moves the bonus to the player, in memory and in the store alike.
    static void AwardMissionXpBonus();

    static void OnSuvivorRescued(Survivor* survivor);
    /// Makes ahead the records that rescuing so many waiting survivors takes, so that a rescue in a fight makes none.
    /// Sized anew for each scene, so that records one mission left unused are not kept for the next.
    static void ReadyForRescues(int waitingSurvivors);
    static void OnResourceCollected(eResourceType resourceType, int amount);
    static void OnPlayerReachedLocation(eLocation location);
    static void OnZombieKilled(Zombie* zombie, bool isPlayerKill);
    /// The last zombie of a spawner that has finished went back to its pool alive, so no kill will come to test for.
    static void OnSpawnerEmptied(ZombieSpawner* spawner);
    static void UpdateObjectiveUI(bool playSfx);
    static void UpdateObjectivePositionMarkers();

    static void AddInventoryItem(InventoryItemData* itemData);
    static void RemoveInventoryItem(const std::string& itemId);
    static bool IsInInventory(std::string_view itemId);
    static int GetInventoryItemAmount(std::string_view itemId);

    /// The team, then those rescued. Ids are looked up in the same order.
    static CharacterInfoList GetSurvivorsOnMissionInfo();
    static CharacterInfo* TryGetMissionProgressSurvivorStats(int id);
    static int GetNumSurvivorsRescued();
    static void UpdateMissionProgressSurvivorHealth(int id, float health);
    static void UpdateMissionProgressSurvivorAmmo(int id, int ammo);
    static void UpdateMissionProgressSurvivorRescuedPosition(int id, Vector3 position);
    static void OnSurvivorStartBehaviour(int id, eBehaviourType behaviour);
    static void AddSurvivorMaxHealth(int id);
    static void AddSurvivorAmmoClip(int id, int clipAmount);
    static void RemoveSurvivorAmmoClip(int id);
    static int GetNumSurvivorAmmoClips(int id);
    /// Despite its name, true while the survivor can still take that many clips.
    static bool HasMissionSurvivorMaxAmmoClips(int id, int numClipsToAdd);

    static void OnAmmoCollected(int clipAmmo);
    static void OnShotFired();
    static void OnOutOfAmmo();
    static void OnAiDeath();

    static eZombiePhase GetZombiePhase();
    static void SetZombiePhase(eZombiePhase phase);
    static bool IsRaining();
    static void SetIsRaining(bool isRaining);
    static float TryGetMissionTime();
    static void UpdateMissionTime(float time);
    /// Nothing for a mission that was chosen in this run.
    static std::optional<Vector3> TryGetPlayerPositionFromProgress();
    static void SetPlayerMissionProgressPosition(Vector3 playerPosition);
    static bool IsInteractableComplete(std::string_view id);
    static void AddCompletedInteractable(const std::string& id);
    static void RemoveCompletedInteractable(const std::string& id);

    void OnStartInitialising() override;

private:
    static bool HasMissionInProgress() { return _currentMission && _missionProgress; }
    static void CreateMissionProgress();
    static void RestoreStoredMission();
    static void DiscardStoredMission();
    static void DeleteStoredProgress();
    static void ForEachSaveable(void (IMissionSaveable::*operation)());
    static bool IsFreshRun();
    static void SaveNowAndAtFrameEnd();
    static void OnFrameEnd();

    static void InitialiseMissionProgress();
    static void RestoreTaskList();
    static void RestoreInventoryLayer();
    static std::optional<std::string> ProgressText(const Objective& objective);

    static bool IsObjectiveComplete(const Objective& objective);
    static void RecordObjective(const Objective& objective);
    static void CompleteMissionStep();
    static void HandOverRewards(int xpBonus);
    static void TestKillObjectives(const ZombieSpawner& spawner);
    static CharacterInfo* FindSurvivor(int id);

    static inline Ref<MissionController> _instance;
    static inline Ref<Mission> _currentMission;
    static inline const Step* _currentMissionStep = nullptr;
    static inline std::vector<const Objective*> _completedObjectives;
    static std::unique_ptr<MissionProgress> _missionProgress;
    static inline CharacterInfoList _readyRescueRecords;
    static inline Ref<MissionSceneManager> _missionSceneManager;
    static inline int _missionXpBonus = 0;
    static inline bool _isMissionComplete = false;
    static inline bool _isMissionSceneLoaded = false;
    /// A mission has been chosen in this run of the app, so nothing is resumed any more.
    static inline bool _isNewMission = false;
    static inline bool _isSaveDue = false;

    Ref<MissionPool> _missionPool;
};
