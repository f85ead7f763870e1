#pragma once

#include "game/characters/behaviours/BehaviourBase.h"

/// The behaviour of one type for one class of character. Its steps do nothing unless they are overridden.
template <class Character, eBehaviourType kType>
class BehaviourOf : public BehaviourBase {
public:
    explicit BehaviourOf(CharacterBase* owner) : BehaviourBase(owner), _character(dynamic_cast<Character*>(owner)) {}

    eBehaviourType _pType() const final { return kType; }
    void OnStart() override {}
    void OnUpdate() override {}
    void OnFinish() override {}

protected:
    Character& Owner() const { return *_character; }

private:
    const Ref<Character> _character;
};
