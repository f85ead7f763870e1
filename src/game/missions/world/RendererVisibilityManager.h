#pragma once

#include "engine/scene/Component.h"

class CharacterBase;

/// Ties a renderer's object to the character that it is part of. Characters behave the same in and out of view.
class RendererVisibilityManager : public Component {
public:
    CharacterBase* _pOwner() const { return _owner; }

private:
    void OnCreate() override;

    Ref<CharacterBase> _owner;
};
