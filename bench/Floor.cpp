/*
 * Replays a recorded fight frame by frame with a Detour crowd and a `BareBullet`, and times each
 * replayed frame. `FloorFight::Follow` first brings the ragdolls and bullets in line with the
 * record, outside the timing. The timed part then steps the crowd, moves the walkers' bodies after
 * it, steps Bullet and fires the casts. A warm-up takes the same path without keeping samples.
 * Walkers and ragdolls are fixed in number and are reused in turn.
 */
#include "Floor.h"

#include <deque>

#include <DetourCrowd.h>

#include "BareBullet.h"
#include "Callgrind.h"
#include "Measuring.h"
#include "engine/core/Engine.h"
#include "engine/navigation/BakedMesh.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 600;

/// With the settings of the engine's own crowd.
class BareCrowd {
public:
    explicit BareCrowd(int capacity) {
        _crowd.init(capacity, 0.28f, &_mesh.Mesh());
        dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
        avoidance.velBias = 0.5f;
        avoidance.horizTime = 1;
        avoidance.adaptiveDivs = 5;
        avoidance.adaptiveRings = avoidance.adaptiveDepth = 2;
        _crowd.setObstacleAvoidanceParams(0, &avoidance);
    }

    /// Takes the place of any agent that has this number.
    void Raise(int agent, Vector3 place, Vector3 target) {
        constexpr float kRadius = BareBullet::kWalkerRadius;
        const dtCrowdAgentParams params{.radius = kRadius,
                                        .height = 1.8f,
                                        .maxAcceleration = 8,
                                        .maxSpeed = 2.1f,
                                        .collisionQueryRange = 3 * kRadius,
                                        .pathOptimizationRange = 15,
                                        .updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                                       DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO};
        const auto goal =
            _mesh.Nearest(target, BakedMesh::kSnapDistance, BakedMesh::Filter(NavMesh::kAllAreas)).value();
        // Removing first frees the slot, and Detour gives a new agent the first free one. As the
        // lower slots are taken, the agent comes back under the same number, which the indices of
        // the walkers rely on.
        _crowd.removeAgent(agent);
        _crowd.requestMoveTarget(_crowd.addAgent(&place.x, &params), goal.polygon, &goal.point.x);
    }

    Vector3 Position(int agent) {
        const float* position = _crowd.getAgent(agent)->npos;
        return {position[0], position[1], position[2]};
    }

    void Step() { _crowd.update(kFrame, nullptr); }

private:
    BakedMesh& _mesh = *Engine::Get<NavigationWorld>().Mesh();
    dtCrowd _crowd;
};

/// A walker's capsule with its hitboxes, spread up its height.
struct Walker {
    void Follow(Vector3 place) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            // With three bodies the heights are 0, 0.6 and 1.2; body 0 is the capsule.
            const float height = 1.8f * static_cast<float>(i) / static_cast<float>(bodies.size());
            bodies[i]->setWorldTransform(BareBullet::At(place + Vector3{0, height, 0}));
        }
    }

    std::vector<btRigidBody*> bodies;
};

/// Spends a budget of casts that grows by a fraction a frame, as the game's does on the whole.
class Shots {
public:
    Shots(double raysPerFrame, double spheresPerFrame) : _perFrame{raysPerFrame, spheresPerFrame} {}

    void Fire(BareBullet& bullet, BareCrowd& crowd, Vector3 from, int walkers) {
        for (const bool isSphere : {false, true}) {
            // The fraction left over carries into the next frame: at 2.5 a frame, 2 casts go out
            // and then 3. Index 0 holds rays and 1 holds spheres.
            for (_due[isSphere] += _perFrame[isSphere]; _due[isSphere] >= 1; --_due[isSphere]) {
                bullet.Cast(from, crowd.Position(_next++ % walkers), isSphere);
            }
        }
    }

private:
    double _perFrame[2];
    double _due[2] = {0, 0};
    int _next = 0;
};

/// The walkers, the ragdolls and the bullets in flight, kept frame by frame to what the game had. The newest corpses
/// are the ones awake; whatever the game had awake beside whole ragdolls flies as bullets.
class FloorFight {
public:
    FloorFight(BareBullet& bullet, HordeSize size, Vector3 target)
        : _bullet(bullet),
          _crowd(size.zombies - size.ragdolls),
          _target(target),
          _walkers(size.zombies - size.ragdolls) {
        for (int i = 0; i < std::ssize(_walkers); ++i) {
            _crowd.Raise(i, Horde::RisingPlace(_target, _random), _target);
            _walkers[i].bodies.push_back(&bullet.AddWalker());
        }
        for (int i = 0; i < size.ragdolls; ++i) _ragdolls.push_back(bullet.AddRagdoll());
    }

    /// As many as the game's census counted, the walkers' own capsules among them.
    void AddHitboxes(int colliders) {
        // Counting starts at the number of walkers, since each has its capsule already. With 10
        // walkers and 25 colliders, 15 hitboxes are dealt out in turn: two to each of the first
        // five walkers and one to each of the rest.
        for (int i = std::ssize(_walkers); i < colliders; ++i) {
            _walkers[i % _walkers.size()].bodies.push_back(&_bullet.AddHitbox());
        }
    }

    /// Before the frame's step.
    void Follow(const GameFrame& frame) {
        // Falls come first, so that a corpse dropped in this frame is the newest when the awake
        // ones are chosen.
        for (int i = 0; i < frame.falls; ++i) Fall();
        const int bones = BareBullet::BonesInRagdoll();
        // Only whole ragdolls are woken. With 40 bodies awake, 3 of them shots, and 11 bones to a
        // ragdoll, 37 / 11 gives 3 ragdolls, and the other 40 - 33 = 7 bodies fly as bullets.
        const int ragdolls = std::min<int>((frame.awakeBodies - frame.flyingShots) / bones, std::ssize(_ragdolls));
        for (int age = 0; age < std::ssize(_ragdolls); ++age) {
            // Age 0 is the latest fall. With 4 ragdolls and 6 falls it gives 9 % 4 = 1, the slot
            // that the sixth fall used. The added size keeps the sum from going below zero before
            // the first fall.
            const BareBullet::Ragdoll& ragdoll = _ragdolls[(_fallen + _ragdolls.size() - 1 - age) % _ragdolls.size()];
            age < ragdolls ? BareBullet::Wake(ragdoll) : BareBullet::LayToRest(ragdoll);
        }
        KeepFlying(frame.awakeBodies - ragdolls * bones);
    }

    void Step() {
        _crowd.Step();
        for (int i = 0; i < std::ssize(_walkers); ++i) _walkers[i].Follow(_crowd.Position(i));
        _bullet.Step();
    }

    BareCrowd& Crowd() { return _crowd; }
    int Walkers() const { return static_cast<int>(_walkers.size()); }

private:
    /// The oldest corpse falls where a walker is, and the walker rises again.
    void Fall() {
        const int walker = _fallen % Walkers();
        // The walker's position is read before `Raise` puts that agent elsewhere.
        BareBullet::Drop(_ragdolls[_fallen++ % _ragdolls.size()], _crowd.Position(walker));
        _crowd.Raise(walker, Horde::RisingPlace(_target, _random), _target);
    }

    /// The oldest bullets land first.
    void KeepFlying(int shots) {
        for (; std::ssize(_flying) > shots; _flying.pop_front()) {
            _bullet.Land(*_flying.front());
            _idle.push_back(_flying.front());
        }
        while (std::ssize(_flying) < shots) {
            // A new body is made only when no landed one is left to reuse.
            if (_idle.empty()) _idle.push_back(&_bullet.AddShot());
            _bullet.Launch(*_idle.back(), _target, _crowd.Position(_launched++ % Walkers()));
            _flying.push_back(_idle.back());
            _idle.pop_back();
        }
    }

    BareBullet& _bullet;
    BareCrowd _crowd;
    RandomGenerator _random;
    Vector3 _target;
    std::vector<Walker> _walkers;
    std::vector<BareBullet::Ragdoll> _ragdolls;
    int _fallen = 0;
    std::deque<btRigidBody*> _flying;
    std::vector<btRigidBody*> _idle;
    int _launched = 0;
};

}  // namespace

// `game` must not be empty, since its size is a divisor below.
std::vector<double> MeasureFloor(HordeSize size, Vector3 target, const std::vector<GameFrame>& game, Census& census) {
    const int frames = static_cast<int>(game.size());
    BareBullet bullet;
    FloorFight fight(bullet, size, target);
    fight.AddHitboxes(static_cast<int>(std::lround(census.PerFrame(census.movingColliders))));
    Shots shots(census.PerFrame(census.rays), census.PerFrame(census.spheres));

    const bool counts = Callgrind::IsCounting();
    std::vector<double> samples;
    // The warm-up plays the game's last frames before its first.
    for (int frame = -kWarmUpFrames; frame < frames; ++frame) {
        // A remainder in C++ keeps the sign of the dividend, hence the second step: of 1000
        // frames, -600 maps to 400, -1 to 999 and 0 to 0.
        fight.Follow(game[(frame % frames + frames) % frames]);
        const bool measures = frame >= 0;
        if (counts && frame == 0) Callgrind::Start();
        if (measures && counts) Callgrind::Resume();
        const double start = Measuring::CpuMilliseconds();
        fight.Step();
        shots.Fire(bullet, fight.Crowd(), target, fight.Walkers());
        if (!measures) continue;
        // The sample is taken before the census goes through the bodies, so that the cost of
        // counting stays out of it.
        samples.push_back(Measuring::CpuMilliseconds() - start);
        if (counts) Callgrind::Pause();
        census.CountFloor(bullet.World());
    }
    if (counts) Callgrind::Close("floor");
    if (counts) Callgrind::Stop();
    return samples;
}
