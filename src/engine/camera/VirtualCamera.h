#pragma once

#include <vector>

#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

class CameraDolly;
class CameraNoise;

/// A point of view that a `CameraBrain` shows while it has the highest priority. It stands where its object does, which
/// it moves along its dolly or after its follow target, and turns toward its look-at target.
class VirtualCamera : public Component {
public:
    static void Describe(TypeBuilder<VirtualCamera>& type);

    /// Those that are enabled, on active objects, in the order in which they became so.
    static const std::vector<VirtualCamera*>& AllActive();

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    SceneObject* Follow() const { return _follow; }
    void SetFollow(SceneObject* target);
    SceneObject* LookAt() const { return _lookAt; }
    void SetLookAt(SceneObject* target);

    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }

    /// The parts on the same object, or null.
    CameraNoise* Noise() const;
    CameraDolly* Dolly() const;

    /// Makes the next step jump to the targets instead of trailing them.
    void Snap() { _isTrailing = false; }

    /// Moves on by one frame. The brain calls it while this camera is in the picture.
    CameraPose Step(float deltaTime);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Place(float deltaTime);
    void Aim(float deltaTime);
    float Catchup(float damping, float deltaTime) const;

    int _priority = 0;
    float _fieldOfView = 40;
    Ref<SceneObject> _follow;
    Vector3 _followOffset{0, 10, -10};
    /// Whether the offset turns with the target's heading, rather than keeping to the world's axes.
    bool _turnWithTarget = false;
    /// Seconds in which nearly all of the distance to the target is made up.
    float _followDamping = 0;
    Ref<SceneObject> _lookAt;
    Vector3 _lookAtOffset;
    float _lookAtDamping = 0;

    Vector3 _aimPoint;
    bool _isTrailing = false;
};
