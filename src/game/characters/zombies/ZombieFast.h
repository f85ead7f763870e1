#pragma once

#include "game/characters/zombies/Zombie.h"

/// A runner that leaps aside from shots.
class ZombieFast : public Zombie {
private:
    void InitialiseBehaviours() override;
};
