#pragma once

#include "engine/scene/Component.h"

class ParticleEffect;

/// The rain effect that the player carries along.
class Rain : public Component {
public:
    static void Describe(TypeBuilder<Rain>& type);

    void StartRain();
    void StopRain();

private:
    Ref<ParticleEffect> _rainPfx;
};
