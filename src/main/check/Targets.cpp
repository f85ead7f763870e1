/*
 * Finds what in a scene counts toward an objective and how many of those it takes. The rules for
 * missions and for routes both ask here, which keeps their counts in agreement. Of picks the kind
 * of component by the type of the objective and filters it through Select, and Needed and
 * AreShared follow the same types.
 */
#include "main/check/Targets.h"

#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/world/Pickup.h"
#include "main/check/Inspection.h"

namespace {

// Builds on AllIn, so inactive components are candidates too. The result points into the scene and
// must not outlive it.
template <class T, class Matches>
std::vector<const Component*> Select(const Scene& scene, const Matches& matches) {
    std::vector<const Component*> found;
    for (const T* component : AllIn<T>(scene)) {
        if (matches(*component)) found.push_back(component);
    }
    return found;
}

}  // namespace

std::vector<const Component*> Targets::Of(const Objective& objective, const Scene& scene) {
    const auto isTheLocation = [&](const auto& location) { return location._pLocation() == objective._location; };
    const auto isTheSpawner = [&](const auto& spawner) {
        // A spawner without an id matches nothing, not even an objective whose own id is blank.
        return !spawner._pId().empty() && spawner._pId() == objective._spawnerId;
    };
    switch (objective._type) {
        case eMissionType::RESCUE: return Select<Survivor>(scene, [](const Survivor&) { return true; });
        case eMissionType::GATHER_RESOURCES: return Holding(objective._resources._resourceType, scene);
        case eMissionType::REACH_LOCATION: return Select<MissionObjectiveLocation>(scene, isTheLocation);
        case eMissionType::KILL_SPAWNER_ZOMBIES: return Select<ZombieSpawner>(scene, isTheSpawner);
        // Leaves the switch for the empty result below.
        case eMissionType::RAID: break;
    }
    return {};
}

int Targets::Needed(const Objective& objective) {
    if (objective._type == eMissionType::RESCUE) return objective._numSurvivors;
    // Reaching a place takes one of its locations, however many the scene has. Killing takes one
    // spawner, and so does the default for the rest.
    return objective._type == eMissionType::GATHER_RESOURCES ? objective._resources._amount : 1;
}

bool Targets::AreShared(const Objective& one, const Objective& other) {
    if (one._type != other._type) return false;
    if (one._type == eMissionType::RESCUE) return true;
    // Resources are shared when they are of one kind, whatever the amounts. Places and spawners
    // are not shared, as nothing is carried from them.
    return one._type == eMissionType::GATHER_RESOURCES &&
           one._resources._resourceType == other._resources._resourceType;
}

std::vector<const Component*> Targets::Holding(eResourceType resource, const Scene& scene) {
    return Select<Pickup>(scene, [&](const Pickup& pickup) {
        // The type is tested first, so that the data is asked for its resource on resource pickups
        // alone.
        return pickup._pItemType() == eItemType::RESOURCE && pickup._pData()->_pResourceType() == resource;
    });
}
