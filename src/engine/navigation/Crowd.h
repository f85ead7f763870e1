#pragma once

#include <optional>
#include <vector>

#include <DetourCrowd.h>

#include "engine/navigation/BakedMesh.h"

/// The agents on one mesh, each known by its index. Detour steers them, but their paths are planned here: its own
/// queue starves when a hundred agents chase a moving goal.
class Crowd {
public:
    static constexpr int kCapacity = 192;

    struct Gait {
        float radius = 0;
        float speed = 0;
        float acceleration = 0;
        float stoppingDistance = 0;
    };

    explicit Crowd(BakedMesh& mesh);

    /// Nothing when the position is far from the mesh or the crowd is full.
    std::optional<int> Add(Vector3 position, int areaMask);
    void Remove(int member);

    /// Slides there over the mesh if it can, and jumps otherwise. False when the position is far from the mesh.
    bool Place(int member, Vector3 position);
    void SetDestination(int member, Vector3 destination);
    /// For the next step.
    void SetGait(int member, const Gait& gait);

    void Step(float seconds);

    /// False once an obstacle has taken the ground from under the member.
    bool HasFooting(int member) const;
    bool IsPathPending(int member) const { return _plans[member].need == Need::Path; }
    PathStatus Status(int member) const;
    float RemainingDistance(int member) const;
    /// Whether the remaining distance is no more than `distance`; cheaper while the end is still beyond it.
    bool IsWithin(int member, float distance) const;
    Vector3 Position(int member) const;
    Vector3 Velocity(int member) const;
    Vector3 DesiredVelocity(int member) const;

private:
    enum class Need {
        Nothing,
        /// The path in hand serves meanwhile.
        BetterPath,
        Path,
    };

    struct Plan {
        std::optional<Vector3> destination;
        /// The destination as it was at the last search.
        Vector3 searchedFor;
        Need need = Need::Nothing;
        bool isPartial = false;
    };

    dtCrowdAgent& Agent(int member) const { return *_agents[member]; }
    const dtQueryFilter& FilterOf(int member) const;
    unsigned char FilterIndex(int areaMask);
    bool HasPath(int member) const;
    void Request(int member, Need need);
    bool DragPathEnd(int member, Vector3 destination);
    float AllowedSpeed(int member, const Gait& gait) const;
    void ServeRequests();
    void Search(int member);

    BakedMesh& _mesh;
    dtCrowd _crowd;
    std::vector<dtCrowdAgent*> _agents;
    std::vector<Plan> _plans;
    std::vector<int> _filterMasks;
    int _meshVersion;
    /// Requests are served in turn, from this member on.
    int _nextServed = 0;
};
