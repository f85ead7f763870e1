/*
 * Keeps a zombie's navigation agent and its scene object in step. Stopping the agent or giving it
 * control has an effect only while it stands on the mesh.
 */
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/characters/zombies/Zombie.h"

namespace {

constexpr float kCreepSpeed = 5;

}  // namespace

void Zombie::TeleportToValidPositionOnNavMesh(bool isUpdate) {
    if (const auto point = NavMesh::NearestPoint(_pPosition(), Math::kInfinity)) {
        // An update creeps at 5 units a second, which is 0.1 units in a frame of 0.02 seconds, and
        // other calls jump straight there.
        Object().SetPosition(isUpdate ? Vector3::MoveTowards(_pPosition(), *point, kCreepSpeed * Time::Delta())
                                      : *point);
        PlaceAgentAtObject();
    }
    SetAgentInControl(true);
}

bool Zombie::IsAgentOnNavMesh() const { return _agent && _agent->IsOnNavMesh(); }

void Zombie::SetAgentEnabled(bool isEnabled) {
    if (_agent) _agent->SetEnabled(isEnabled);
}

void Zombie::SetAgentStopped(bool isStopped) {
    if (IsAgentOnNavMesh()) _agent->SetStopped(isStopped);
}

void Zombie::SetAgentInControl(bool isInControl) {
    if (!IsAgentOnNavMesh()) return;
    _agent->SetUpdatePosition(isInControl);
    _agent->SetUpdateRotation(isInControl);
}

void Zombie::PlaceAgentAtObject() {
    if (_agent) _agent->SetNextPosition(_pPosition());
}
