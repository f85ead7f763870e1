/*
 * Ties an object to a member of the crowd and keeps the two in step. PrepareStep hands outside
 * moves of the object and the present gait to the crowd, the crowd moves its members, and
 * FinishStep writes the result back to the object. Only Join and Leave set _crowd, and while it is
 * null the getters fall back on the object or on fixed values. _destination outlives both, so an
 * agent that gets back on the mesh goes on to where it was sent.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Slower than this, an agent is being jostled rather than going anywhere.
constexpr float kMinTurningSpeed = 0.1f;

}  // namespace

void NavMeshAgent::Describe(TypeBuilder<NavMeshAgent>& type) {
    type.Field("_radius", &NavMeshAgent::_radius)
        .Field("_speed", &NavMeshAgent::_speed)
        .Field("_acceleration", &NavMeshAgent::_acceleration)
        .Field("_angularSpeed", &NavMeshAgent::_angularSpeed)
        .Field("_stoppingDistance", &NavMeshAgent::_stoppingDistance)
        .Field("_areaMask", &NavMeshAgent::_areaMask)
        .Field("_updatePosition", &NavMeshAgent::_updatePosition)
        .Field("_updateRotation", &NavMeshAgent::_updateRotation);
}

void NavMeshAgent::OnEnable() {
    NavigationWorld& world = Engine::Get<NavigationWorld>();
    world.Add(*this);
    // Mesh() comes first, as it may bake the surface and so create the crowd that Join looks for.
    // If joining fails, PrepareStep tries again at each step.
    if (world.Mesh()) Join(Object().Position());
}

void NavMeshAgent::OnDisable() {
    Leave();
    Engine::Get<NavigationWorld>().Remove(*this);
    _destination.reset();
    _isStopped = false;
}

void NavMeshAgent::Join(Vector3 position) {
    Crowd* crowd = Engine::Get<NavigationWorld>().CurrentCrowd();
    const std::optional<int> member = crowd ? crowd->Add(position, _areaMask) : std::nullopt;
    if (!member) return;
    _crowd = crowd;
    _member = *member;
    _knownPosition = Object().Position();
    if (_destination) _crowd->SetDestination(_member, *_destination);
}

void NavMeshAgent::Leave() {
    if (_crowd) std::exchange(_crowd, nullptr)->Remove(_member);
}

void NavMeshAgent::SetAreaMask(int areaMask) {
    // The crowd takes a mask only when a member is added, so a new one means leaving and joining
    // again.
    if (std::exchange(_areaMask, areaMask) == areaMask || !IsActiveAndEnabled()) return;
    Leave();
    Join(Object().Position());
}

bool NavMeshAgent::IsOnNavMesh() const { return _crowd != nullptr; }

void NavMeshAgent::SetDestination(Vector3 destination) {
    if (!IsActiveAndEnabled()) return;
    _destination = destination;
    if (_crowd) _crowd->SetDestination(_member, destination);
}

bool NavMeshAgent::IsPathPending() const { return _crowd && _crowd->IsPathPending(_member); }
PathStatus NavMeshAgent::CurrentPathStatus() const { return _crowd ? _crowd->Status(_member) : PathStatus::Invalid; }
float NavMeshAgent::RemainingDistance() const { return _crowd ? _crowd->RemainingDistance(_member) : 0; }
bool NavMeshAgent::IsWithin(float distance) const {
    // Off the mesh the remaining distance counts as 0, so this holds for a distance of 0 or more.
    return _crowd ? _crowd->IsWithin(_member, distance) : 0 <= distance;
}
Vector3 NavMeshAgent::Velocity() const { return _crowd ? _crowd->Velocity(_member) : Vector3::Zero(); }
Vector3 NavMeshAgent::DesiredVelocity() const { return _crowd ? _crowd->DesiredVelocity(_member) : Vector3::Zero(); }
Vector3 NavMeshAgent::NextPosition() const { return _crowd ? _crowd->Position(_member) : Object().Position(); }

void NavMeshAgent::SetNextPosition(Vector3 position) {
    if (!IsActiveAndEnabled()) return;
    // The object itself has not moved yet; FinishStep sees that the member is elsewhere and brings
    // the object there.
    _knownPosition = Object().Position();
    if (_crowd && !_crowd->Place(_member, position)) Leave();
    if (!_crowd) Join(position);
}

void NavMeshAgent::PrepareStep() {
    if (_crowd && !_crowd->HasFooting(_member)) Leave();
    const Vector3 position = Object().Position();
    if (!_crowd || !_updatePosition || position != _knownPosition) SetNextPosition(position);
    const float speed = _isStopped || !_updatePosition ? 0 : _speed;
    if (_crowd) _crowd->SetGait(_member, {_radius, speed, _acceleration, _stoppingDistance});
}

void NavMeshAgent::FinishStep(float seconds) {
    if (!_crowd) return;
    if (_updatePosition && _crowd->Position(_member) != _knownPosition) {
        Object().SetPosition(_crowd->Position(_member));
        // Read back and not copied, so that rounding in the transform is not taken for an outside
        // move at the next step.
        _knownPosition = Object().Position();
    }
    if (_updateRotation) TurnToHeading(seconds);
}

/// The heading is between the wanted and the real course, as the real one alone shakes in a crowd.
void NavMeshAgent::TurnToHeading(float seconds) {
    const Vector3 heading = (Velocity() + DesiredVelocity()) / 2;
    if (heading.Length() < kMinTurningSpeed) return;
    const Quaternion goal = Quaternion::LookRotation({heading.x, 0, heading.z});
    // At 360 degrees a second, a step of 0.02 seconds turns by at most 7.2 degrees.
    Object().SetRotation(Quaternion::RotateTowards(Object().Rotation(), goal, _angularSpeed * seconds));
}
