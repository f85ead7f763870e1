#pragma once

#include <memory>
#include <vector>

#include "engine/content/KeptFields.h"
#include "game/characters/GameDefines.h"
#include "game/characters/behaviours/BehaviourBase.h"

template <class T>
class TypeBuilder;

/// The saved record of the player or of one survivor.
struct CharacterInfo {
    static constexpr int DEFAULT_LEVEL = 1;
    static constexpr eBehaviourType DEFAULT_BEHAVIOUR = eBehaviourType::NULL_;
    static constexpr int DEFAULT_AMMO = -1;
    static constexpr float DEFAULT_MAX_HEALTH = 100;
    static constexpr float DEFAULT_HEALTH = 100;
    static constexpr eCharacterType DEFAULT_CHARACTER = eCharacterType::UNDEFINED;
    static constexpr eWeaponType DEFAULT_WEAPON = eWeaponType::UNDEFINED;

    static void Describe(TypeBuilder<CharacterInfo>& type);

    CharacterInfo() = default;
    CharacterInfo(eCharacterType character, int id, float maxHealth)
        : _character(character), _id(id), _health(maxHealth), _maxHealth(maxHealth) {}

    bool CanAddAmmoClips(int numClipsToAdd) const;
    bool IsDead() const { return _health <= 0; }
    float NormalisedHealth() const { return _health / _maxHealth; }
    void Revive() { _health = _maxHealth; }
    /// Forgets what belonged to the mission. The wounded stay wounded; the dead are revived.
    void OnMissionShutdown();

    eCharacterType _character = DEFAULT_CHARACTER;
    int _id = 0;
    float _health = DEFAULT_HEALTH;
    /// Gathered towards the next level.
    int _xp = 0;
    int _level = DEFAULT_LEVEL;
    eWeaponType _weaponType = DEFAULT_WEAPON;
    /// Bullets in the magazine, or `DEFAULT_AMMO` when none are stored.
    int _ammo = DEFAULT_AMMO;
    float _posX = 0;
    float _posY = 0;
    float _posZ = 0;
    bool _hasValidPosition = false;
    eBehaviourType _behaviour = DEFAULT_BEHAVIOUR;
    bool _isOnMission = false;
    /// Includes the magazine in the weapon.
    int _ammoClips = 0;
    float _maxHealth = DEFAULT_MAX_HEALTH;
    KeptFields _keptFields;
};

/// A survivor's record is shared and changed in place; two are the same survivor when they are the same object.
using CharacterInfoPtr = std::shared_ptr<CharacterInfo>;
using CharacterInfoList = std::vector<CharacterInfoPtr>;
