#pragma once

#include "game/missions/world/Pickup.h"

/// Heals whoever takes it to full health, and with the player every living survivor.
class HealthPickup : public Pickup {
public:
    void DoInteraction() override;

    eItemType _pItemType() const override { return eItemType::HEALTH_PACK; }
};
