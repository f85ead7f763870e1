#pragma once

#include <memory>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/characters/GameDefines.h"
#include "game/characters/behaviours/BehaviourBase.h"

class Animator;
class CharacterData;
class DialogueHandler;
class InteractableBase;
class InventoryItemData;
class RagdollManager;

/// The root of the player, the survivors and the zombies: health, a look, and one behaviour running at a time.
class CharacterBase : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[CharacterBase] ";

    static void Describe(TypeBuilder<CharacterBase>& type);

    virtual void Initialise(eCharacterType characterType, eBehaviourType behaviourType, int id);
    /// `attacker` may be null.
    virtual void TakeDamage(float damage, Vector3 hitPoint, eDamageCause cause, CharacterBase* attacker);
    /// A type that this character does not know leaves it without a behaviour.
    virtual void StartBehaviour(eBehaviourType type);
    virtual void UpdateLocomotion(float /*speedMultiplier*/) {}
    virtual void UpdateRotation() {}
    virtual void StartUsingItem(InventoryItemData* /*itemData*/, InteractableBase* /*interactable*/) {}
    virtual void StopUsingItem() {}

    /// One frame's part of a turn. `rate` is the share of the remaining angle that a second would cover.
    void TurnTowards(Vector3 point, float rate);
    void TurnTowardsYaw(float degrees, float rate);

    Vector3 _pPosition() const;
    eBehaviourType _pCurrentBehaviourType() const;
    float _pDamage() const;
    float _pMaxHealth() const;
    float _pHealthNormalised() const;
    float _pMaxMoveSpeed() const;
    bool _pIsDead() const { return _health <= 0; }
    int _pId() const { return _id; }
    float _pHealth() const { return _health; }
    Animator* _pAnimator() const { return _animator; }
    eCharacterType _pCharacterType() const { return _characterType; }
    bool _pIsTakingDamage() const { return _isTakingDamage; }
    CharacterData* _pData() const { return _data; }
    SceneObject* _pHitTarget() const { return _hitTarget; }

    /// The direction of movement in the character's own frame.
    Vector3 _pDirVelocity() const { return _dirVelocity; }
    void _pDirVelocity(Vector3 value) { _dirVelocity = value; }
    /// The strength of the movement input, 0 to 1.
    float _pMoveMag() const { return _moveMag; }
    void _pMoveMag(float value) { _moveMag = value; }
    float _pMoveSpeed() const { return _moveSpeed; }
    void _pMoveSpeed(float value) { _moveSpeed = value; }
    bool _pIsTalking() const { return _isTalking; }
    void _pIsTalking(bool value) { _isTalking = value; }
    virtual bool _pIsMovementBlocked() const { return false; }
    virtual bool _pIsRotationBlocked() const { return false; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    virtual void OnTakeDamage() {}
    virtual void OnDeath(eDamageCause /*cause*/, CharacterBase* /*attacker*/) {}
    virtual void InitialiseBehaviours() {}

    template <class... Behaviours>
    void SetBehaviours() {
        _behaviours = {std::make_shared<Behaviours>(this)...};
    }

    Ref<CharacterData> _data;
    Ref<RagdollManager> _ragdollManager;
    Ref<SceneObject> _characterVisual;
    Ref<SceneObject> _hitTarget;
    /// Shared, so that a behaviour which is running outlives the replacement of the list.
    std::vector<std::shared_ptr<BehaviourBase>> _behaviours;
    std::shared_ptr<BehaviourBase> _currentBehaviour;
    Ref<CharacterBase> _targetCharacter;
    Ref<DialogueHandler> _dialogueHandler;
    Ref<Animator> _animator;
    eCharacterType _characterType = eCharacterType::UNDEFINED;
    float _health = 0;
    int _id = 0;
    bool _isTakingDamage = false;

private:
    void RecentreVisual();
    void FinishBehaviour();

    Vector3 _dirVelocity;
    float _moveMag = 0;
    float _moveSpeed = 0;
    bool _isTalking = false;
};
