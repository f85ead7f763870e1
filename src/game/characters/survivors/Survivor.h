#pragma once

#include "game/characters/CharacterAlive.h"
#include "game/characters/survivors/RandomLook.h"

class InteractionTrigger;
class NavMeshAgent;
class Pickup;
class Player;
struct CharacterInfo;

/// An ally: it waits for rescue in a mission, fights beside the player, or roams the home base.
class Survivor : public CharacterAlive {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[Survivor] ";
    static constexpr float FOV_ANGLE_TO_ATTACK = 25;
    static constexpr float FOLLOW_PLAYER_OFFSET_RADIUS = 4;
    /// These two are squared distances.
    static constexpr float AMMO_PICKUP_CHECK_MAX_DIST = 75;
    static constexpr float AMMO_PICKUP_CHECK_DIST_TO_PLAYER = 15;
    static constexpr int kMissionAreaMask = 1;
    static constexpr int kHomeBaseAreaMask = 8;

    static void Describe(TypeBuilder<Survivor>& type);

    static Survivor* FindSurvivorById(int id);
    /// The id of a survivor that is placed there in a mission scene.
    static int IdAt(Vector3 position);

    /// A scene-placed survivor takes its id from its position. One whose mission record shows it dead destroys itself.
    void Initialise(eCharacterType characterType, eBehaviourType behaviourType, int id) override;
    void StartBehaviour(eBehaviourType type) override;
    void TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) override;
    bool _pIsMovementBlocked() const override;
    bool _pIsRotationBlocked() const override;

    void OnPlayerInteract(CharacterBase* character);
    void OnRescued();

    void UpdateFollowPlayer();
    void UpdateRotation() override;
    void UpdateWeaponFiring() override;
    void UpdateOutOfAmmoCheck();

    void FireWeapon(SceneObject* targetTrans) override;
    void AddAmmoClip(int clipAmount) override;
    bool CanAddAmmoClips(int numClipsToAdd) const override;
    void ReloadWeapon() override;
    void AddMaxHealth() override;

    void SetNavAgentLayer(int areaMask);
    void ToggleInteractPfx(bool isActive);
    void RemovePoiMarker();
    void RemovePositionMarker();
    /// Takes down the beacon and both markers.
    void StopCallingForHelp();

    bool _pIsScenePlacedSurvivor() const { return _isScenePlacedSurvivor; }
    void _pIsScenePlacedSurvivor(bool value) { _isScenePlacedSurvivor = value; }
    bool _pHasBeenRescuedOnMission() const { return _hasBeenRescuedOnMission; }
    void _pHasBeenRescuedOnMission(bool value) { _hasBeenRescuedOnMission = value; }
    /// Not yet rescued, it waits for the player to reach it.
    bool _pIsWaitingForRescue() const;
    Pickup* _pAmmoPickupTarget() const { return _ammoPickupTarget; }
    Player* _pPlayer() const { return _player; }
    NavMeshAgent* _pAgent() const { return _agent; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnDeath(eDamageCause cause, CharacterBase* attacker) override;
    void InitialiseBehaviours() override;

    void ListenToTrigger();
    void ReadyRescueEffect();
    void ShowRescueEffect();
    void Restore(const CharacterInfo& record);
    void PublishMovement();
    void RecordPosition();
    void RecordAmmo() const;

    void ChooseTarget();
    bool IsTargetLost() const;
    bool WantsAmmo() const;
    bool IsValidPickup(const Pickup* pickup) const;
    Pickup* FindAmmoPickup() const;
    void FetchAmmo();

    Ref<NavMeshAgent> _agent;
    Ref<Player> _player;
    Ref<Pickup> _ammoPickupTarget;
    Ref<ParticleEffect> _interactPfx;
    Ref<SceneObject> _rescuedPfx;
    Ref<SceneObject> _poiMarker;
    /// The copy of `_rescuedPfx` that a waiting survivor keeps in its scene until its rescue, made ahead and so not yet
    /// numbered. It dies with the scene when no rescue comes.
    Ref<SceneObject> _rescueEffect;
    Ref<InteractionTrigger> _playerInteractionTrigger;
    RandomLook _randomLook;
    Vector3 _followOffsetPos;
    float _targetEulerY = 0;
    float _nextFollowOffsetChangeTime = 0;
    float _nextSavePosTime = 0;
    bool _isScenePlacedSurvivor = true;
    bool _hasBeenRescuedOnMission = false;
};
