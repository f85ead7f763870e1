/*
 * Works out where to step, where to aim and which barrel to tap, given the zombies around the
 * player. LookAround rebuilds the list of threats, nearest first, and the other methods rely on
 * it, so it must run before them in each frame. Steer weighs progress along the heading against
 * the danger that DangerAt sums up over that list.
 */
#include "bot/Fighter.h"

#include "bot/Sight.h"
#include "engine/math/Rect.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/characters/player/Player.h"
#include "game/characters/zombies/Zombie.h"
#include "game/missions/world/ExplosiveBarrel.h"

namespace {

constexpr float kNoticeRange = 9;
constexpr float kBerth = 5;
constexpr float kTankBerth = 6.5f;
/// For those that cannot be shot, and are better slipped past.
constexpr float kNarrowBerth = 2.5f;

constexpr int kDirections = 12;
constexpr float kLookAhead = 1.5f;
constexpr float kBodyRadius = 0.3f;
constexpr float kKneeHeight = 0.7f;
/// What a metre's progress is worth, in the units of danger.
constexpr float kEagerness = 1.5f;

constexpr float kBlastRadius = 4.5f;
constexpr int kCrowd = 4;
/// The part of the screen that the HUD's buttons leave free.
constexpr Rect kTappableView{0.1f, 0.1f, 0.8f, 0.7f};

/// A player taps only a ring that shows, which it does where no panel of the HUD covers it.
bool IsRingShown(const ExplosiveBarrel& barrel) {
    const Canvas* ring = barrel.Object().GetComponentInChildren<Canvas>();
    return ring && !ring->IsCovered();
}

}  // namespace

void Fighter::LookAround() {
    _threats.clear();
    const Vector3 here = _sight.Position();
    // Without rounds no threat can be shot. Each then gets the narrow berth and Aim returns zero,
    // so the bot slips past instead of keeping its distance.
    const bool isArmed = _sight.Rounds() > 0;
    for (const Zombie* zombie : Zombie::_pAllZombies()) {
        if (!zombie || zombie->_pIsDead() || GroundDistance(here, zombie->_pPosition()) > kNoticeRange) continue;
        const bool canBeShot = isArmed && !zombie->_pIsSpawning() && _sight.HasLineOfFire(zombie->_pPosition());
        const float berth = zombie->_pZombieType() == eZombieType::TANK ? kTankBerth : kBerth;
        _threats.push_back({zombie->_pPosition(), canBeShot ? berth : kNarrowBerth, canBeShot});
    }
    // Nearest first, so that Aim can take the first threat that can be shot.
    std::ranges::sort(_threats, {}, [&](const Threat& threat) { return GroundDistance(here, threat.position); });
}

Vector3 Fighter::Aim() const {
    const auto target = std::ranges::find(_threats, true, &Threat::canBeShot);
    return target == _threats.end() ? Vector3::Zero() : Towards(_sight.Position(), target->position);
}

Vector3 Fighter::Steer(Vector3 heading) const {
    const Vector3 here = _sight.Position();
    // With no danger here or at the look-ahead point, the heading is kept and no physics query is
    // made.
    if (DangerAt(here) == 0 && DangerAt(here + heading * kLookAhead) == 0) return heading;

    Vector3 best;
    // The score of standing still. If no direction beats it, the result stays zero and the player
    // stops.
    float bestScore = -DangerAt(here);
    // A zero heading cannot be turned, so forward stands in for it. Progress then counts as
    // nothing and danger alone decides.
    const Vector3 first = heading == Vector3::Zero() ? Vector3::Forward() : heading;
    for (int turn = 0; turn < kDirections; ++turn) {
        const Vector3 direction = Quaternion::Euler({0, 360.f * turn / kDirections, 0}) * first;
        // Shortened by whatever is in the way, so running against a wall earns little progress.
        const Vector3 move = direction * FreeRun(direction);
        // Takes the halfway point in as well, or a run straight through a threat would be judged
        // by its far end alone.
        const float danger = (DangerAt(here + move / 2) + DangerAt(here + move)) / 2;
        // For a heading of length 1, a free run along it earns 1.5 * 1.5 = 2.25, which makes up
        // for being 1.5 metres inside one berth.
        const float score = Vector3::Dot(move, heading) * kEagerness - danger;
        if (score <= bestScore) continue;
        bestScore = score;
        best = direction;
    }
    return best;
}

float Fighter::DangerAt(Vector3 position) const {
    float danger = 0;
    for (const Threat& threat : _threats) {
        // Zero outside the berth and growing with the square inside it: with a berth of 5, a
        // threat at 4 metres adds 1 and one at 2 metres adds 9.
        const float intrusion = std::max(threat.berth - GroundDistance(position, threat.position), 0.f);
        danger += intrusion * intrusion;
    }
    return danger;
}

// Casts a ball as wide as the body from knee height. The result never exceeds the look-ahead
// distance.
float Fighter::FreeRun(Vector3 direction) const {
    static const LayerMask solid = LayerMask::Of({"Default", "Building", "Boundary", "Barrel", "Pushable"});
    const Ray run(_sight.Position() + Vector3::Up() * kKneeHeight, direction);
    const auto hit = Physics::SphereCast(run, kBodyRadius, kLookAhead, solid, Physics::Triggers::Ignore);
    return hit ? hit->distance : kLookAhead;
}

std::optional<Vector2> Fighter::BarrelWorthTapping() const {
    const Camera* camera = Camera::Main();
    // With fewer threats than a crowd no barrel could catch enough of them, so none is examined.
    if (!camera || std::ssize(_threats) < kCrowd) return std::nullopt;
    for (const ExplosiveBarrel* barrel : _sight.barrels) {
        if (!barrel || barrel->_pHasBeenTapped() || !barrel->CanTap()) continue;
        if (!barrel->_pHitPoint()->IsActiveInHierarchy() || !IsRingShown(*barrel)) continue;
        const Vector3 middle = barrel->_pHitPoint()->Position();
        const auto isCaught = [&](const Threat& threat) {
            return GroundDistance(middle, threat.position) < kBlastRadius;
        };
        // Threats that cannot be shot count too. The first barrel that passes is taken, not the
        // one that catches the most.
        if (std::ranges::count_if(_threats, isCaught) < kCrowd) continue;
        // The free area is given in shares of the view, but the tap needs screen coordinates, so
        // the point is projected twice.
        if (kTappableView.Contains(camera->WorldToViewportPoint(middle).XY()))
            return camera->WorldToScreenPoint(middle).XY();
    }
    return std::nullopt;
}
