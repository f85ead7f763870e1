#pragma once

#include "game/characters/weapons/WeaponBase.h"

/// Sends one pooled bullet with each shot.
class Pistol : public WeaponBase {
public:
    void Fire(SceneObject* targetTrans) override;
};
