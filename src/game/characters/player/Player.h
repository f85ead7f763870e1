#pragma once

#include <optional>

#include "engine/math/Quaternion.h"
#include "game/characters/CharacterAlive.h"

class CharacterController;
class ExplosiveBarrel;
class Pushable;
class Rain;
class RigidBody;

/// The character that the two on-screen sticks drive. It aims and fires by itself while the right stick rests.
class Player : public CharacterAlive {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[Player] ";
    /// A steady fall, in units a second.
    static constexpr float GRAVITY = 25;
    static constexpr float CAM_TRACKER_FORWARD_OFFSET = 2;

    static void Describe(TypeBuilder<Player>& type);

    /// On the ground plane, in world axes. Zero without the joystick layer.
    static Vector3 GetLeftStickInput();
    static Vector3 GetRightStickInput();

    void Initialise(eCharacterType character, eBehaviourType behaviourType, int id) override;
    void TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker) override;
    void StartUsingItem(InventoryItemData* itemData, InteractableBase* interactable) override;
    void StopUsingItem() override;
    bool _pIsMovementBlocked() const override;
    bool _pIsRotationBlocked() const override;

    void UpdateLocomotion(float speedMultiplier) override;
    void UpdateRotation() override;
    void UpdateWeaponFiring() override;
    void UpdateCameraTrackerPosition();

    bool _pCanShoot() const override;
    void FireWeapon(SceneObject* targetTrans) override;
    void AddAmmoClip(int clipAmount) override;
    bool CanAddAmmoClips(int numClipsToAdd) const override;
    void ReloadWeapon() override;
    void AddMaxHealth() override;
    void AddExplosive();

    void TeleportToPositionAndRotation(Vector3 position, std::optional<Quaternion> rotation, bool reEnableAgent);
    void SetCameraTrackerPosition(Vector3 position);
    void ConfigureFollowCamera();
    void SetIsRaining(bool isRaining);
    void ToggleMarker(bool isActive);
    void ToggleCharacterController(bool isEnabled);
    void ResetTargetEulerY();
    bool IsValidPushableBody(const RigidBody* body) const;

    CharacterController* _pCharacterController() const { return _characterController; }
    /// The point that the camera and the survivors follow. It runs a little ahead of a moving player.
    SceneObject* _pCameraTracker() const { return _cameraTracker; }
    ExplosiveBarrel* _pExplosiveBarrel() const { return _explosiveBarrel; }
    Vector3 _pPushForce() const { return _pushForce; }
    Vector3 _pPushableHitPoint() const { return _pushableHitPoint; }
    /// The pushable in whose trigger the player stands.
    Pushable* _pPushable() const { return _pushable; }
    void _pPushable(Pushable* value);

private:
    void OnCreate() override;
    /// The player's figure and ring are kept clear by the texts that keep apart while the player is about.
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnControllerHit(const ControllerHit& hit) override;
    void OnTakeDamage() override;
    void OnDeath(eDamageCause cause, CharacterBase* attacker) override;
    void InitialiseBehaviours() override;

    void RestoreMagazine();
    void PublishMovement();
    void AimByStick();
    void AimAtNearestZombie();
    void ChangeClip();
    void CheckForBarrelTap();

    Ref<CharacterController> _characterController;
    Ref<SceneObject> _cameraTracker;
    Ref<ExplosiveBarrel> _explosiveBarrel;
    Ref<Pushable> _pushable;
    Ref<SceneObject> _marker;
    Ref<Zombie> _targetZombie;
    Ref<Rain> _rain;
    LayerMask _explodingBarrelLayer;
    LayerMask _pushLayers;
    float _pushStrength = 1.1f;
    float _targetEulerY = 0;
    Vector3 _inputVecLeftStick;
    Vector3 _inputVecRightStick;
    Vector3 _cameraTrackerTargetDirection;
    Vector3 _pushForce;
    Vector3 _pushableHitPoint;
};
