#pragma once

#include "engine/core/Ref.h"

class CharacterBase;
template <class E>
class EnumBuilder;

/// One activity of a character. The character owns one of each type that it knows, and runs one at a time.
class BehaviourBase {
public:
    /// Saved records hold these as numbers.
    enum class eBehaviourType {
        NULL_ = -1,
        PLAYER_CHARACTER_SELECT,
        PLAYER_HOME_BASE,
        PLAYER_MISSION_DEFAULT,
        PLAYER_USE_ITEM,
        PLAYER_MISSION_COMPLETE_CUTSCENE,
        PLAYER_MISSION_FAIL_CUTSCENE,
        PLAYER_MISSION_SHOOT_BARREL,
        PLAYER_MISSION_PUSH,
        SURVIVOR_WAIT_FOR_RESCUE,
        SURVIVOR_ROAM_HOME_BASE,
        SURVIVOR_MISSION_DEFAULT,
        ZOMBIE_DEFAULT,
        ZOMBIE_ATTACK,
        USE_GRINDER,
    };

    explicit BehaviourBase(CharacterBase* owner);
    virtual ~BehaviourBase() = default;
    BehaviourBase(const BehaviourBase&) = delete;
    BehaviourBase& operator=(const BehaviourBase&) = delete;

    virtual eBehaviourType _pType() const = 0;
    virtual void OnStart() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFinish() = 0;

protected:
    const Ref<CharacterBase> _owner;
};

using eBehaviourType = BehaviourBase::eBehaviourType;

void Describe(EnumBuilder<eBehaviourType>& type);
