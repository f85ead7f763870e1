/*
 * Moves agents over a BakedMesh with Detour's crowd, but makes the path searches itself.
 * SetDestination notes in a member's plan what kind of search it needs, if any, and Step first
 * lets the crowd move, then serves a limited number of these requests in turn. Search writes the
 * finished corridor and target straight into the Detour agent. The index from Add names the member
 * in the crowd, in _agents and in _plans alike, so the three have to stay in step.
 */
#include "engine/navigation/Crowd.h"

#include <algorithm>

#include <DetourCommon.h>

#include "engine/core/Errors.h"
#include "engine/navigation/DetourVectors.h"

namespace {

/// Sizes the cells of Detour's neighbour grid. It looks at no more than 32 agents in the cells around each one, so with
/// larger cells or a longer range the members of a tight crowd miss one another and merge.
constexpr float kGridRadius = 0.28f;
constexpr float kAgentHeight = 1.8f;
// A member of radius 0.28 looks 0.84 far for neighbours.
constexpr float kNeighbourRangeInRadii = 3;
constexpr float kShortcutRange = 15;
constexpr unsigned char kSteering =
    DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;

// Spreads the cost of many requests over several steps: 20 waiting members are served within four.
constexpr int kSearchesPerStep = 6;
/// Detour only ever creeps up to the end of a path; this near counts as there.
constexpr float kArrivalDistance = 0.05f;
// Added to the braking speed, which would otherwise fade to nothing just short of the stopping
// point.
constexpr float kMinApproachSpeed = 0.3f;
/// No path is shorter than the beeline to its end, less what adding up its legs may round away.
constexpr float kRoundingMargin = 0.01f;
/// A slide that ends farther than this from its aim has met a wall.
constexpr float kMaxSlideError = 1;
/// How far a destination may drift before its path is searched again, when the path's end can follow it and when not.
constexpr float kMaxFollowedDrift = 4;
constexpr float kMaxUnfollowedDrift = 0.5f;

}  // namespace

Crowd::Crowd(BakedMesh& mesh) : _mesh(mesh), _plans(kCapacity), _meshVersion(mesh.Version()) {
    if (!_crowd.init(kCapacity, kGridRadius, &mesh.Mesh())) throw InvalidOperationError("No room for a crowd");
    // The crowd allocates its agents once, in init, so these pointers hold as long as it is not
    // initialized again.
    for (int i = 0; i < kCapacity; ++i) _agents.push_back(_crowd.getEditableAgent(i));
    // The first agent of a new area mask may join in a fight, such as a survivor rescued there.
    _filterMasks.reserve(DT_CROWD_MAX_QUERY_FILTER_TYPE);

    // Starts from Detour's own values and changes only some. Set 0 is the one in use, as Add
    // leaves the avoidance type of its members at zero.
    dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.horizTime = 1;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 2;
    _crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<int> Crowd::Add(Vector3 position, int areaMask) {
    // Radius, speed and acceleration stay zero until SetGait, so a new member does not walk.
    dtCrowdAgentParams params{};
    params.height = kAgentHeight;
    params.pathOptimizationRange = kShortcutRange;
    params.queryFilterType = FilterIndex(areaMask);
    const auto spot = _mesh.Nearest(position, BakedMesh::kSnapDistance, *_crowd.getFilter(params.queryFilterType));
    // Ground too far away and a full crowd both end as -1, and so as no member.
    const int member = spot ? _crowd.addAgent(Floats(spot->point), &params) : -1;
    return member >= 0 ? std::optional(member) : std::nullopt;
}

void Crowd::Remove(int member) {
    _crowd.removeAgent(member);
    // The index may be given out again, and the next member must not inherit this destination.
    _plans[member] = {};
}

unsigned char Crowd::FilterIndex(int areaMask) {
    // A mask's place in _filterMasks is also the number of its filter in the crowd. Members with
    // equal masks share one, so the limit counts different masks and not members.
    const auto index = std::ranges::find(_filterMasks, areaMask) - _filterMasks.begin();
    if (index == std::ssize(_filterMasks)) {
        if (index == DT_CROWD_MAX_QUERY_FILTER_TYPE) throw InvalidOperationError("Agents use too many area masks");
        _filterMasks.push_back(areaMask);
        *_crowd.getEditableFilter(static_cast<int>(index)) = BakedMesh::Filter(areaMask);
    }
    return static_cast<unsigned char>(index);
}

const dtQueryFilter& Crowd::FilterOf(int member) const {
    return *_crowd.getFilter(Agent(member).params.queryFilterType);
}

bool Crowd::Place(int member, Vector3 position) {
    dtCrowdAgent& agent = Agent(member);
    // A slide keeps the rest of the path. It follows the surface and stops at walls, so the result
    // is compared with the position asked for: ending more than 1 away means that the way was
    // blocked.
    const bool hasSlid = agent.corridor.movePosition(Floats(position), &_mesh.Query(), &FilterOf(member)) &&
                         Vector3::Distance(ToVector(agent.corridor.getPos()), position) <= kMaxSlideError;
    if (!hasSlid) {
        const auto spot = _mesh.Nearest(position, BakedMesh::kSnapDistance, FilterOf(member));
        if (!spot) return false;
        // The old path does not start at the new spot, so the target is dropped before the
        // corridor is set there.
        _crowd.resetMoveTarget(member);
        agent.corridor.reset(spot->polygon, Floats(spot->point));
        // The wall segments kept here belong to the old place.
        agent.boundary.reset();
        Request(member, Need::Path);
    }
    // Position reads npos, which has to agree with the corridor.
    dtVcopy(agent.npos, agent.corridor.getPos());
    return true;
}

void Crowd::SetDestination(int member, Vector3 destination) {
    Plan& plan = _plans[member];
    // Setting the same destination again, even on each frame, costs nothing.
    if (plan.destination == destination) return;
    // A first destination counts as an endless jump and so leads to a full search.
    const float jump = plan.destination ? Vector3::Distance(*plan.destination, destination) : Math::kInfinity;
    // Has to come before the calls to Request, which ignores a plan without a destination.
    plan.destination = destination;
    // The waiting search reads the destination when it is served, and so will find this one.
    if (plan.need == Need::Path) return;
    if (jump > kMaxFollowedDrift) return Request(member, Need::Path);

    // The end of a partial path is not at the destination, so there is nothing to drag along.
    const bool hasFollowed = HasPath(member) && !plan.isPartial && DragPathEnd(member, destination);
    if (!hasFollowed && jump > kMaxUnfollowedDrift) return Request(member, Need::Path);
    // Measured from the last search, since small moves add up. For a target that moves 1 at a time
    // in a straight line and is followed, the fifth move makes a drift of 5, more than 4, and asks
    // for a better path.
    const float drift = Vector3::Distance(plan.searchedFor, destination);
    if (drift > (hasFollowed ? kMaxFollowedDrift : kMaxUnfollowedDrift)) Request(member, Need::BetterPath);
}

bool Crowd::DragPathEnd(int member, Vector3 destination) {
    dtCrowdAgent& agent = Agent(member);
    if (!agent.corridor.moveTargetPosition(Floats(destination), &_mesh.Query(), &FilterOf(member))) return false;
    // Detour checks the agent's own target besides the corridor, so both have to name the same
    // end.
    agent.targetRef = agent.corridor.getLastPoly();
    dtVcopy(agent.targetPos, agent.corridor.getTarget());
    // The end slides along the mesh and may be held back by a wall, in which case it has not
    // followed.
    return LevelDistance(ToVector(agent.targetPos), destination) <= kArrivalDistance;
}

void Crowd::Request(int member, Need need) {
    Plan& plan = _plans[member];
    // The larger need wins, so a request for a better path does not weaken a waiting one for a
    // path; this rests on the order of the enum's values. Search reads the destination unchecked,
    // hence the test.
    if (plan.destination) plan.need = std::max(plan.need, need);
}

void Crowd::SetGait(int member, const Gait& gait) {
    dtCrowdAgentParams& params = Agent(member).params;
    params.radius = gait.radius;
    // Braking is worked out here and not in Step, so SetGait has to be called again as the member
    // nears its goal.
    params.maxSpeed = AllowedSpeed(member, gait);
    params.maxAcceleration = gait.acceleration;
    params.collisionQueryRange = gait.radius * kNeighbourRangeInRadii;
    // A member that may not move needs no steering, though others can still push it.
    params.updateFlags = params.maxSpeed > 0 ? kSteering : 0;
}

/// Brakes so as to come to rest just inside the stopping distance.
float Crowd::AllowedSpeed(int member, const Gait& gait) const {
    if (gait.speed <= 0 || !HasPath(member)) return 0;
    // The distance at which the root below equals full speed: a speed of 4 and an acceleration of
    // 8 give 2, and sqrt(8 * 2) is 4.
    const float brakingDistance = gait.speed * gait.speed / gait.acceleration;
    const float beeline = LevelDistance(Position(member), ToVector(Agent(member).corridor.getTarget()));
    // The path is at least as long as the beeline, so far from the end its corners need not be
    // added up.
    if (beeline > gait.stoppingDistance + brakingDistance || IsPathPending(member)) return gait.speed;
    const float room = RemainingDistance(member) - gait.stoppingDistance;
    // With an acceleration of 8 and 0.5 left, the speed is sqrt(4) + 0.3 = 2.3, or the gait's own
    // if that is lower.
    return room > 0 ? std::min(gait.speed, std::sqrt(gait.acceleration * room) + kMinApproachSpeed) : 0;
}

void Crowd::Step(float seconds) {
    if (std::exchange(_meshVersion, _mesh.Version()) != _meshVersion) {
        for (int member = 0; member < kCapacity; ++member) Request(member, Need::BetterPath);
    }
    // With no time passing nobody moves, but waiting searches are still served.
    if (seconds > 0) _crowd.update(seconds, nullptr);
    ServeRequests();
}

void Crowd::ServeRequests() {
    for (int visited = 0, served = 0; visited < kCapacity && served < kSearchesPerStep; ++visited) {
        // The turn carries over between steps, so members with low indices cannot starve the
        // others. One call goes around at most once.
        const int member = std::exchange(_nextServed, (_nextServed + 1) % kCapacity);
        if (_plans[member].need == Need::Nothing) continue;
        Search(member);
        ++served;
    }
}

void Crowd::Search(int member) {
    dtCrowdAgent& agent = Agent(member);
    Plan& plan = _plans[member];
    // Cleared before the search, so that one without a result is not repeated at every step.
    plan.need = Need::Nothing;
    plan.searchedFor = *plan.destination;
    const auto start = _mesh.Nearest(Position(member), BakedMesh::kSnapDistance, FilterOf(member));
    // A destination may lie far off the mesh; the member then heads for the nearest ground.
    const auto goal = _mesh.Nearest(*plan.destination, Math::kInfinity, FilterOf(member));
    // Comes before the early return, so a failed search leaves no old path to walk on.
    _crowd.resetMoveTarget(member);
    if (!start || !goal) return;

    const BakedMesh::Route route = _mesh.FindRoute(*start, *goal, FilterOf(member));
    plan.isPartial = !route.isComplete;
    agent.corridor.reset(start->polygon, Floats(start->point));
    // The route views the mesh's buffer, which the next search overwrites; the corridor takes its
    // own copy.
    agent.corridor.setCorridor(Floats(route.end), route.polygons.data(), static_cast<int>(route.polygons.size()));
    // Marks the path as ready, so that Detour does not queue a search of its own.
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = route.polygons.back();
    dtVcopy(agent.targetPos, Floats(route.end));
}

bool Crowd::HasFooting(int member) const { return Agent(member).state != DT_CROWDAGENT_STATE_INVALID; }

bool Crowd::HasPath(int member) const {
    const unsigned char state = Agent(member).targetState;
    return state != DT_CROWDAGENT_TARGET_NONE && state != DT_CROWDAGENT_TARGET_FAILED;
}

PathStatus Crowd::Status(int member) const {
    if (!HasPath(member) || IsPathPending(member)) return PathStatus::Invalid;
    return _plans[member].isPartial ? PathStatus::Partial : PathStatus::Complete;
}

float Crowd::RemainingDistance(int member) const {
    // Infinity keeps a member whose path is still to come from passing for one that has arrived.
    if (IsPathPending(member)) return Math::kInfinity;
    if (!_plans[member].destination) return 0;
    // With no path, a request still waiting gives infinity, while a search that found nothing
    // gives 0.
    if (!HasPath(member)) return _plans[member].need == Need::Nothing ? 0 : Math::kInfinity;

    const dtCrowdAgent& agent = Agent(member);
    const Vector3 end = ToVector(agent.targetPos);
    const std::span polygons(agent.corridor.getPath(), agent.corridor.getPathCount());
    Vector3 at = Position(member);
    float distance = 0;
    for (const Vector3 corner : _mesh.Corners(at, end, polygons)) {
        // The exchange moves on to this corner and returns the one before, so each leg is added
        // once.
        distance += LevelDistance(std::exchange(at, corner), corner);
    }
    // The corners stop short where a carve has broken the corridor.
    distance += LevelDistance(at, end);
    // The last 0.05 counts as nothing, as the agent may never quite cover it.
    return distance > kArrivalDistance ? distance : 0;
}

bool Crowd::IsWithin(int member, float distance) const {
    // Rules out distant members by beeline, without the cost of finding corners. The larger of the
    // two distances is used because RemainingDistance turns up to 0.05 into 0: asked for 0, only a
    // beeline over 0.06 is ruled out here, and the rest is measured along the path.
    const bool isBeyond = !IsPathPending(member) && _plans[member].destination && HasPath(member) &&
                          LevelDistance(Position(member), ToVector(Agent(member).targetPos)) >
                              std::max(distance, kArrivalDistance) + kRoundingMargin;
    return !isBeyond && RemainingDistance(member) <= distance;
}

Vector3 Crowd::Position(int member) const { return ToVector(Agent(member).npos); }
Vector3 Crowd::Velocity(int member) const { return ToVector(Agent(member).vel); }
Vector3 Crowd::DesiredVelocity(int member) const { return ToVector(Agent(member).dvel); }
