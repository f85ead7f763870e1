#pragma once

#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

struct Sight;

/// Decides whom to shoot and how to keep out of reach.
class Fighter {
public:
    explicit Fighter(const Sight& sight) : _sight(sight) {}

    /// Notes where the zombies are. The answers below go by that.
    void LookAround();

    /// Zero with nobody to shoot.
    Vector3 Aim() const;
    /// The way to go that best follows `heading` while keeping clear of the zombies.
    Vector3 Steer(Vector3 heading) const;
    /// Where on the screen a barrel stands amid a crowd.
    std::optional<Vector2> BarrelWorthTapping() const;

private:
    struct Threat {
        Vector3 position;
        /// Nearer than this is uncomfortable.
        float berth = 0;
        bool canBeShot = false;
    };

    float DangerAt(Vector3 position) const;
    float FreeRun(Vector3 direction) const;

    const Sight& _sight;
    /// Nearest first.
    std::vector<Threat> _threats;
};
