#pragma once

#include "engine/scene/SceneObject.h"

class Label;

/// The XP that floats over a killed zombie.
class ZombieXpText : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ZombieXpText] ";

    static void Describe(TypeBuilder<ZombieXpText>& type);

    void Configure(int xpAmount);

private:
    Ref<Label> _xpText;
};
