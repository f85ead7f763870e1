#pragma once

#include "engine/scene/Component.h"

/// The XP that floats over a killed zombie.
class ZombieXpText : public Component {
public:
    static void Describe(TypeBuilder<ZombieXpText>& type);

    void Configure(int xpAmount);
};
