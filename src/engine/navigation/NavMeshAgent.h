#pragma once

#include <optional>

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

class Crowd;

/// Walks its object over the navigation mesh, round other agents. When something else moves the object, the agent goes
/// on from there. Disabling it forgets its destination, its motion and that it was stopped.
class NavMeshAgent : public Component {
public:
    static void Describe(TypeBuilder<NavMeshAgent>& type);

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// In degrees a second.
    float AngularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float angularSpeed) { _angularSpeed = angularSpeed; }
    float StoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
    int AreaMask() const { return _areaMask; }
    void SetAreaMask(int areaMask);

    /// False while disabled or far from the mesh.
    bool IsOnNavMesh() const;

    /// Heads for the nearest point that can be reached. Cheap enough to call every frame. Does nothing while disabled.
    void SetDestination(Vector3 destination);
    /// A path to a new destination takes a frame or a few; one to a destination that has only drifted takes none.
    bool IsPathPending() const;
    /// Invalid without a path.
    PathStatus CurrentPathStatus() const;
    /// To the end of the path, also of a partial one. Infinite while pending, 0 without a path.
    float RemainingDistance() const;
    /// The same as asking whether the remaining distance is no more than `distance`, but quicker from afar.
    bool IsWithin(float distance) const;

    /// A stopped agent stands but keeps its path.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    Vector3 Velocity() const;
    /// What the agent would do with nobody in its way.
    Vector3 DesiredVelocity() const;

    /// Where the agent is on the mesh, which is where it next puts its object.
    Vector3 NextPosition() const;
    void SetNextPosition(Vector3 position);

    /// While off, the agent waits with its object, so that nothing jumps when it is switched on again.
    bool UpdatesPosition() const { return _updatePosition; }
    void SetUpdatePosition(bool updatePosition) { _updatePosition = updatePosition; }
    bool UpdatesRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool updateRotation) { _updateRotation = updateRotation; }

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;

    void Join(Vector3 position);
    void Leave();
    void TurnToHeading(float seconds);
    void PrepareStep();
    void FinishStep(float seconds);

    float _radius = 0.4f;
    float _speed = 3.5f;
    float _acceleration = 16;
    float _angularSpeed = 360;
    float _stoppingDistance = 0;
    int _areaMask = NavMesh::kAllAreas;
    bool _updatePosition = true;
    bool _updateRotation = true;

    bool _isStopped = false;
    std::optional<Vector3> _destination;
    /// Null while off the mesh.
    Crowd* _crowd = nullptr;
    int _member = 0;
    /// Where the agent last left or found its object.
    Vector3 _knownPosition;
};
