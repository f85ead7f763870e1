#pragma once

#include "engine/scene/Component.h"

/// The ears: positioned sounds are heard from its object's pose. Of several, the one enabled last counts.
class AudioListener final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
