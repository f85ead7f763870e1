/*
 * Takes a character on the player's side through creation, item use, hits and death. A zombie's
 * touch enters at OnTriggerEnter, goes through the base class's TakeDamage and comes back as
 * OnTakeDamage and, at zero health, OnDeath. Two clocks start with a hit: the invincibility timer,
 * counted down in OnFrame, and the hurt flag, which a routine clears. Initialise relies on
 * OnCreate having gathered the weapons and the skin manager.
 */
#include "game/characters/CharacterAlive.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ListExtensions.h"
#include "game/Effects.h"
#include "game/characters/CharacterSkinManager.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/rig/RagdollManager.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/data/CharacterData.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/missions/world/InteractableBase.h"

namespace {

constexpr float kHurtSeconds = 1;
// The share of the top speed that is left while hurt: 4 becomes 3.
constexpr float kHurtPace = 0.75f;

}  // namespace

void CharacterAlive::Describe(TypeBuilder<CharacterAlive>& type) {
    type.Base<CharacterBase>()
        .Field("_hitMask", &CharacterAlive::_hitMask)
        .Field("_weaponFireFromPoint", &CharacterAlive::_weaponFireFromPoint)
        .Field("_grinder", &CharacterAlive::_grinder)
        .Field("_takeDamagePfx", &CharacterAlive::_takeDamagePfx);
}

void CharacterAlive::OnCreate() {
    CharacterBase::OnCreate();
    if (_grinder) _grinder->SetActive(false);
    // Inactive children count too, so a weapon that is switched off in the content can still be
    // equipped.
    _weapons = Object().GetComponentsInChildren<WeaponBase>(Inactive::Include);
    _skinManager = Object().GetComponentInChildren<CharacterSkinManager>();
}

void CharacterAlive::OnFrame() {
    CharacterBase::OnFrame();
    if (_pIsInvincible()) _invincibleTimer -= Time::Delta();
}

void CharacterAlive::OnDestroy() {
    CharacterBase::OnDestroy();
    // The list is static and outlives the character, so its entry has to go here.
    std::erase(_allAlive, this);
}

void CharacterAlive::Initialise(eCharacterType characterType, eBehaviourType behaviourType, int id) {
    // This already starts the behaviour, so on a first initialisation its OnStart runs before a
    // weapon is in hand.
    CharacterBase::Initialise(characterType, behaviourType, id);
    SetCharacter(_characterType);
    if (!_weapons.empty()) EquipWeapon(_weapons.front()->_pType(), true, false);
    Extensions::AddExclusive(_allAlive, this);
}

void CharacterAlive::SetCharacter(eCharacterType character) {
    _characterType = character;
    if (_skinManager) _skinManager->Configure(character);
}

void CharacterAlive::StartUsingItem(InventoryItemData* itemData, InteractableBase* interactable) {
    if (!itemData) return;
    // One use may follow on another, whose behaviour is not the one to go back to.
    if (!_pIsUsingItem()) _behaviourBeforeUsingItem = _pCurrentBehaviourType();
    // Set only after the test above, because _pIsUsingItem reads this field.
    _usingItem = itemData;
    _interactable = interactable;
    HolsterWeapon();
    // Only a grinder changes the behaviour. With another item the character carries on as before,
    // its weapon put away.
    if (itemData->_pItemType() != eItemType::GRINDER) return;

    if (_grinder) _grinder->SetActive(true);
    StartBehaviour(eBehaviourType::USE_GRINDER);
}

void CharacterAlive::StopUsingItem() {
    _usingItem = nullptr;
    _interactable = nullptr;
    if (_grinder) _grinder->SetActive(false);
    // HolsterWeapon leaves _currentWeapon set, which is how the weapon to draw again is known.
    if (_currentWeapon) EquipWeapon(_currentWeapon->_pType(), false, false);
    if (_behaviourBeforeUsingItem == eBehaviourType::NULL_) return;

    StartBehaviour(_behaviourBeforeUsingItem);
    // Cleared so that a second stop does not start an old behaviour again.
    _behaviourBeforeUsingItem = eBehaviourType::NULL_;
}

void CharacterAlive::AddMaxHealth() { _health = _pMaxHealth(); }

bool CharacterAlive::IsImmune() const { return _pIsInvincible() || FtueController::_pIsFtueActive(); }

float CharacterAlive::PresentMoveSpeed() const { return _pMaxMoveSpeed() * (_isTakingDamage ? kHurtPace : 1); }

void CharacterAlive::OnTriggerEnter(Collider& other) {
    if (_pCurrentBehaviourType() == eBehaviourType::SURVIVOR_WAIT_FOR_RESCUE || _pIsDead() || _pIsInvincible()) return;
    if (!other.Object().HasTag(GlobalDefines::TAG_ZOMBIE)) return;
    Zombie* zombie = other.Object().GetComponent<Zombie>();
    if (!zombie || zombie->_pIsSpawning()) return;

    // The target comes first, so that it is in place when the attack's OnStart runs.
    zombie->SetTargetCharacter(this);
    zombie->StartBehaviour(eBehaviourType::ZOMBIE_ATTACK);
    TakeDamage(zombie->_pDamage(), _pPosition(), eDamageCause::ZOMBIE_ATTACK, zombie);
}

void CharacterAlive::OnTakeDamage() {
    _invincibleTimer = _data->_pInvincibleTime();
    Effects::PlaySoundAt(GlobalDefines::AUDIO_GROUP_TAKE_DAMAGE, _pPosition());
    if (_takeDamagePfx) _takeDamagePfx->Play();
    // Health is already lowered here, so a killing blow starts no routine. Nor does a hit on
    // someone already hurt: one that lands after 0.5 s renews the invincibility, but the hurt
    // still ends 1 s after the first hit.
    if (!_pIsDead() && !_isTakingDamage) StartRoutine(StayHurt());
}

Routine CharacterAlive::StayHurt() {
    SetHurt(true);
    co_await WaitSeconds(kHurtSeconds);
    SetHurt(false);
}

void CharacterAlive::SetHurt(bool isHurt) {
    _isTakingDamage = isHurt;
    if (_animator) _animator->SetBool(GlobalDefines::ANIM_IS_TAKING_DAMAGE_b, isHurt);
}

void CharacterAlive::OnDeath(eDamageCause, CharacterBase*) {
    if (_animator) _animator->SetFloat(GlobalDefines::ANIM_MOVE_MAGNITUDE_f, 0);
    if (_ragdollManager) _ragdollManager->EnableRagdoll();
}
