#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Gives a plain object a step in every frame, across scene loads.
class UpdateForwarder : public Component {
public:
    std::function<void()> OnUpdateFunction;

private:
    void OnCreate() override;
    void OnFrame() override;
};
