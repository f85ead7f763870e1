#pragma once

#include <vector>

#include "engine/core/Layers.h"
#include "game/characters/CharacterBase.h"

class CharacterSkinManager;
class ParticleEffect;
class WeaponBase;
class Zombie;

/// A character on the player's side: it carries weapons, uses items and is briefly invulnerable after a hit.
class CharacterAlive : public CharacterBase {
public:
    static void Describe(TypeBuilder<CharacterAlive>& type);

    /// Every one that has been initialised and not destroyed, the dead included.
    static std::vector<Ref<CharacterAlive>>& _pAllAlive() { return _allAlive; }

    void Initialise(eCharacterType characterType, eBehaviourType behaviourType, int id) override;
    void StartUsingItem(InventoryItemData* itemData, InteractableBase* interactable) override;
    void StopUsingItem() override;
    void SetCharacter(eCharacterType character);

    virtual bool _pCanShoot() const;
    virtual void EquipWeapon(eWeaponType type, bool isReload, bool playReloadSfx);
    virtual void HolsterWeapon();
    virtual void SetAmmo(int amount);
    virtual void FireWeapon(SceneObject* targetTrans);
    virtual void AddAmmoClip(int clipAmount);
    virtual void ReloadWeapon();
    /// Heals to full health.
    virtual void AddMaxHealth();
    virtual void UpdateWeaponFiring() {}
    virtual bool CanAddAmmoClips(int /*numClipsToAdd*/) const { return false; }

    WeaponBase* _pCurrentWeapon() const { return _currentWeapon; }
    InteractableBase* _pInteractable() const { return _interactable; }
    InventoryItemData* _pUsingItem() const { return _usingItem; }
    bool _pIsUsingItem() const { return _usingItem != nullptr; }
    bool _pIsInvincible() const { return _invincibleTimer > 0; }
    bool _pHasResources() const { return _numResources > 0; }
    int _pKills() const { return _kills; }
    int _pNumExplosives() const { return _numExplosives; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnTakeDamage() override;
    void OnDeath(eDamageCause cause, CharacterBase* attacker) override;

    /// Just after a hit, and throughout a tutorial module.
    bool IsImmune() const;
    /// The top speed, less while hurt.
    float PresentMoveSpeed() const;
    /// Without a weapon, any distance is.
    bool IsWithinRange(float distance) const;
    bool IsReadyToFire() const;
    /// Fires if the first thing straight ahead is a living zombie that has risen and is in view.
    void FireAtZombieAhead();
    static bool IsInView(const CharacterBase& character);
    /// In degrees, from 0 to 360.
    static float YawOf(Vector3 direction);

    Ref<WeaponBase> _currentWeapon;
    Ref<InventoryItemData> _usingItem;
    Ref<InteractableBase> _interactable;
    int _numResources = 0;
    int _kills = 0;
    int _numExplosives = 0;
    float _invincibleTimer = 0;
    float _currentTurnSpeed = 0;

private:
    void OnTriggerEnter(Collider& other) override;
    Routine StayHurt();
    void SetHurt(bool isHurt);

    static inline std::vector<Ref<CharacterAlive>> _allAlive;

    LayerMask _hitMask;
    Ref<SceneObject> _weaponFireFromPoint;
    Ref<SceneObject> _grinder;
    Ref<ParticleEffect> _takeDamagePfx;
    Ref<CharacterSkinManager> _skinManager;
    std::vector<Ref<WeaponBase>> _weapons;
    float _nextFireTime = 0;
    eBehaviourType _behaviourBeforeUsingItem = eBehaviourType::NULL_;
};
