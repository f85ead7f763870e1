#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

/// Hangs the rigid body of a bone, by the bone's origin, from the nearest rigid body above it, while both are
/// simulated. Angles count from the pose in which the two are turned alike.
class CharacterJoint : public Component {
public:
    static void Describe(TypeBuilder<CharacterJoint>& type);

    /// In degrees about the bone's X, Y and Z.
    Vector3 MinAngles() const { return _minAngles; }
    Vector3 MaxAngles() const { return _maxAngles; }

    /// With projection the bone keeps its place on its parent however hard the joint is pulled.
    bool UsesProjection() const { return _useProjection; }
    void SetProjection(bool useProjection) { _useProjection = useProjection; }

private:
    Vector3 _minAngles{-40, -20, -40};
    Vector3 _maxAngles{40, 20, 40};
    bool _useProjection = false;
};
