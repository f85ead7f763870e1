#pragma once

#include "engine/scene/Component.h"

class ParticleEffect;

/// Plays more rain, such as the run-off from a roof, for a player who enters its trigger while it rains.
class RainVolume : public Component {
public:
    static void Describe(TypeBuilder<RainVolume>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Ref<ParticleEffect> _pfx;
};
