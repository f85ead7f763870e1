#pragma once

#include "game/characters/CharacterAlive.h"

class NavMeshAgent;
class Pickup;
class Player;

/// An ally: it waits for rescue in a mission, fights beside the player, or roams the home base.
class Survivor : public CharacterAlive {
public:
    static void Describe(TypeBuilder<Survivor>& type);

    static Survivor* FindSurvivorById(int id);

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

    bool _pIsScenePlacedSurvivor() const { return _isScenePlacedSurvivor; }
    void _pIsScenePlacedSurvivor(bool value) { _isScenePlacedSurvivor = value; }
    bool _pHasBeenRescuedOnMission() const { return _hasBeenRescuedOnMission; }
    void _pHasBeenRescuedOnMission(bool value) { _hasBeenRescuedOnMission = value; }
    Pickup* _pAmmoPickupTarget() const { return _ammoPickupTarget; }
    Player* _pPlayer() const { return _player; }
    NavMeshAgent* _pAgent() const { return _agent; }

private:
    Ref<NavMeshAgent> _agent;
    Ref<Player> _player;
    Ref<Pickup> _ammoPickupTarget;
    bool _isScenePlacedSurvivor = true;
    bool _hasBeenRescuedOnMission = false;
};
