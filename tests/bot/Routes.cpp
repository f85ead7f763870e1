/*
 * Finds out where to walk first in order to reach one of several places. Nearest compares the open
 * paths. If there are none, FirstStep lists closed doors and crates as barriers and searches from
 * far side to far side until an errand comes within reach, then returns the first barrier of that
 * chain. If that door wants a key the player lacks, the same search starts over with the key's
 * pickups as its goal.
 */
#include "bot/Routes.h"

#include "bot/Sight.h"
#include "engine/navigation/NavMesh.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/Pickup.h"
#include "game/missions/world/Pushable.h"

namespace {

/// From the middle of a door or a crate to free ground beside it.
constexpr float kClearance = 1.8f;
constexpr float kExactReach = 0.5f;

/// A way through that is shut for now.
struct Barrier {
    Errand opening;
    Vector3 farSide;
    const InventoryItemData* key = nullptr;
};

// Empty when there is no path. The path is shared by all calls to save allocations, which works
// because each call is done with it before the next begins, and only on one thread.
std::optional<float> WalkingDistance(Vector3 from, const Errand& errand) {
    static NavMeshPath path;
    if (!NavMesh::CalculatePath(from, errand.place, NavMesh::kAllAreas, path)) return std::nullopt;
    // A path may stop short of its goal, so its last corner must lie within the errand's reach.
    if (GroundDistance(path.corners.back(), errand.place) > errand.reach) return std::nullopt;
    float length = 0;
    for (size_t i = 1; i < path.corners.size(); ++i) length += GroundDistance(path.corners[i - 1], path.corners[i]);
    return length;
}

// Also guarantees that TriggerCentre, which does not check, finds a trigger on the door.
bool Answers(const Door& door) {
    return !door._pIsComplete() && door.Object().GetComponentInChildren<InteractionTrigger>();
}

std::vector<Barrier> FindBarriers(const Sight& sight) {
    std::vector<Barrier> barriers;
    for (const Door* door : sight.doors) {
        if (!door || !Answers(*door)) continue;
        barriers.push_back({{"open a door", TriggerCentre(*door), {}, kExactReach},
                            door->Object().Position() + door->Object().Forward() * kClearance,
                            Linked<InventoryItemData>(*door, "_requiredItem")});
    }
    for (const Pushable* crate : sight.crates) {
        const SceneObject& box = crate->Object();
        // Each side is a barrier of its own. For a box at x = 10 pushed along +x, the bot stands
        // at 8.2 and the far side is 11.8.
        for (const Vector3 way : {box.Forward(), box.Right(), -box.Right(), -box.Forward()}) {
            barriers.push_back({{"push a crate", box.Position() - way * kClearance, way, kExactReach},
                                box.Position() + way * kClearance});
        }
    }
    return barriers;
}

/// The first barrier on a way from `from` to any of the errands. Each is tried once, and taken off the list.
std::optional<Barrier> FindBarrierBefore(Vector3 from, std::span<const Errand> errands,
                                         std::vector<Barrier>& barriers) {
    const auto isAtHand = [&](const Barrier& barrier) { return WalkingDistance(from, barrier.opening).has_value(); };
    const auto further = std::ranges::stable_partition(barriers, isAtHand);
    std::vector<Barrier> atHand(barriers.begin(), further.begin());
    // Taking them off the shared list is what ends the recursion: a deeper call gets fewer
    // barriers, and one that finds none at hand returns nothing.
    barriers.erase(barriers.begin(), further.begin());
    // A far side that can be walked to already gains nothing by opening.
    std::erase_if(atHand, [&](const Barrier& barrier) { return WalkingDistance(from, {"", barrier.farSide}); });

    // All barriers with an errand right behind them are tried before any that need a second one.
    for (const Barrier& barrier : atHand) {
        if (Routes::Nearest(barrier.farSide, errands)) return barrier;
    }
    for (const Barrier& barrier : atHand) {
        // The outer barrier is returned, not the one found deeper, because it has to be dealt with
        // first.
        if (FindBarrierBefore(barrier.farSide, errands, barriers)) return barrier;
    }
    return std::nullopt;
}

std::vector<Errand> PlacesOf(const Sight& sight, const InventoryItemData& key) {
    std::vector<Errand> places;
    for (const Pickup* pickup : sight.pickups) {
        // Compares the data object itself, so pickups sharing one data object all count as the
        // key.
        if (pickup && pickup->_pIsActive() && pickup->_pData() == &key) {
            places.push_back({key._pName(), pickup->Object().Position()});
        }
    }
    return places;
}

std::optional<Errand> FirstStep(const Sight& sight, std::span<const Errand> errands, int keysDeep) {
    if (const auto open = Routes::Nearest(sight.Position(), errands)) return open;
    std::vector<Barrier> barriers = FindBarriers(sight);
    const auto barrier = FindBarrierBefore(sight.Position(), errands, barriers);
    if (!barrier) return std::nullopt;
    // Without a key to fetch, going to the barrier is the step.
    if (!barrier->key || MissionController::IsInInventory(barrier->key->_pId())) return barrier->opening;
    // With more keys wanted than there are doors, one lies behind its own.
    if (keysDeep > std::ssize(sight.doors)) return std::nullopt;
    // With no such pickup left the list is empty, and the search ends without a result.
    return FirstStep(sight, PlacesOf(sight, *barrier->key), keysDeep + 1);
}

}  // namespace

std::optional<Errand> Routes::Nearest(Vector3 from, std::span<const Errand> errands, float limit) {
    std::optional<Errand> nearest;
    for (const Errand& errand : errands) {
        // No path is shorter than the straight line less the reach, so this spares a path search
        // for places that are too far anyway.
        if (GroundDistance(from, errand.place) - errand.reach > limit) continue;
        const std::optional<float> distance = WalkingDistance(from, errand);
        if (!distance || *distance > limit) continue;
        // Each find tightens the limit. With paths of 12, 20 and 9, the limit drops to 12, the 20
        // is refused and the 9 wins.
        limit = *distance;
        nearest = errand;
    }
    return nearest;
}

std::optional<Errand> Routes::FirstStepTowards(const Sight& sight, std::span<const Errand> errands) {
    return FirstStep(sight, errands, 0);
}
