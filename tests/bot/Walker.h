#pragma once

#include <optional>

#include "bot/Errand.h"
#include "engine/navigation/NavMeshPath.h"

/// Follows the path to an errand's place, and works itself loose when that leads to nothing.
class Walker {
public:
    void SetErrand(Vector3 position, const std::optional<Errand>& errand);
    const std::optional<Errand>& CurrentErrand() const { return _errand; }

    /// The way to go in this frame, or zero.
    Vector3 Heading(Vector3 position);

private:
    Vector3 AlongPath(Vector3 position);
    std::optional<Vector3> Shove(Vector3 position) const;
    void WatchForStandstill(Vector3 position, bool hasArrived);

    std::optional<Errand> _errand;
    NavMeshPath _path;
    size_t _corner = 0;

    Vector3 _restingPlace;
    float _restingSeconds = 0;
    Vector3 _sidestep = Vector3::Back();
    float _sidestepSeconds = 0;
};
