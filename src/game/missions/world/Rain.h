#pragma once

#include "engine/scene/Component.h"

/// The rain effect that the player carries along.
class Rain : public Component {
public:
    static void Describe(TypeBuilder<Rain>& type);

    void StartRain();
    void StopRain();
};
