/*
 * Picks the bot's next errand in a mission. Supplies come first: a table of shortages is checked
 * row by row against the player's rounds and health, and only pickups with an open path count.
 * Failing that, every open objective is turned into candidate places according to its type, and
 * Routes picks the nearest or the first obstacle to clear. The caller needs a player in sight, and
 * a mission scene for objectives that name a location or a spawner.
 */
#include "bot/Priorities.h"

#include "bot/Routes.h"
#include "bot/Sight.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/Pickup.h"

namespace {

using Objective = Mission::MissionStepObjective;

/// With no more than `left` of something, a walk of `metres` for more is worth it.
struct Shortage {
    eItemType item;
    // Rounds for ammunition, health points for health packs.
    float left;
    float metres;
};

// The order is the ranking, and a row that yields no pickup passes on to the next. With 30 rounds
// and 40 health, the first row is skipped as 30 is above 10, the second looks for a health pack
// within 40 metres, and if there is none the third looks for ammunition within 20.
constexpr Shortage kShortages[] = {
    {eItemType::AMMO, 10, 80},       {eItemType::HEALTH_PACK, 45, 40}, {eItemType::AMMO, 45, 20},
    {eItemType::HEALTH_PACK, 70, 8}, {eItemType::AMMO, 120, 7},
};
constexpr float kHuntingReach = 6;
constexpr float kTriggerReach = 3;

template <class Wanted>
void AddPickups(const Sight& sight, std::string_view purpose, Wanted isWanted, std::vector<Errand>& errands) {
    for (const Pickup* pickup : sight.pickups) {
        // Sight lists pickups once per player, inactive ones included, so each has to be checked
        // again at the time of asking.
        if (pickup && pickup->_pIsActive() && isWanted(*pickup))
            errands.push_back({purpose, pickup->Object().Position()});
    }
}

std::optional<Errand> FindSupplies(const Sight& sight) {
    for (const Shortage& shortage : kShortages) {
        const bool isAmmo = shortage.item == eItemType::AMMO;
        // The limit itself still counts as short: exactly 10 rounds satisfy the first row.
        if ((isAmmo ? static_cast<float>(sight.Rounds()) : sight.player->_pHealth()) > shortage.left) continue;
        std::vector<Errand> supplies;
        AddPickups(
            sight, isAmmo ? "ammunition" : "health",
            [&](const Pickup& pickup) { return pickup._pItemType() == shortage.item; }, supplies);
        // The limit applies to the walking distance, so a pickup close by behind a long detour can
        // be turned down.
        if (const auto nearest = Routes::Nearest(sight.Position(), supplies, shortage.metres)) return nearest;
    }
    return std::nullopt;
}

void AddResources(const Sight& sight, const Objective& objective, std::vector<Errand>& errands) {
    const auto isWanted = [&](const Pickup& pickup) {
        return pickup._pData() && pickup._pData()->_pResourceType() == objective._resources._resourceType;
    };
    AddPickups(sight, objective._objectiveText, isWanted, errands);
}

void AddRescues(const Sight& sight, const Objective& objective, std::vector<Errand>& errands) {
    for (const Survivor* survivor : sight.survivors) {
        if (!survivor || survivor->_pIsDead()) continue;
        // Survivors in any other behaviour give no errand, so one who no longer waits drops out by
        // itself.
        if (survivor->_pCurrentBehaviourType() != eBehaviourType::SURVIVOR_WAIT_FOR_RESCUE) continue;
        errands.push_back({objective._objectiveText, survivor->_pPosition()});
    }
}

void AddLocations(const Objective& objective, std::vector<Errand>& errands) {
    for (const MissionObjectiveLocation* location : MissionSceneManager::_pInstance()->_pMissionLocations()) {
        if (location->_pLocation() != objective._location) continue;
        errands.push_back({objective._objectiveText, location->Object().Position()});
    }
}

/// The spawner's zombies or, while it has none or they are not hunted, the trigger that raises them.
void AddQuarry(const Objective& objective, bool hunts, std::vector<Errand>& errands) {
    for (const ZombieSpawner* spawner : MissionSceneManager::_pInstance()->_pZombieSpawners()) {
        if (spawner->_pId() != objective._spawnerId) continue;
        // The list may already hold errands of other objectives or spawners, so only its growth
        // tells whether this spawner gave any.
        const size_t before = errands.size();
        for (const Zombie* zombie : spawner->_pSpawnedZombies()) {
            if (!hunts || !zombie || zombie->_pIsDead()) continue;
            // A path that ends within this reach of the zombie is good enough, so the zombie need
            // not stand on reachable ground itself.
            errands.push_back({objective._objectiveText, zombie->_pPosition(), {}, kHuntingReach});
        }
        // One living zombie is enough to leave the trigger out.
        if (errands.size() > before) continue;
        errands.push_back({objective._objectiveText, TriggerCentre(*spawner), {}, kTriggerReach});
    }
}

// Places of all objectives go into one list, so distance decides between them and not the order of
// the objectives.
std::vector<Errand> ObjectiveErrands(const Sight& sight, bool hunts) {
    std::vector<Errand> errands;
    for (const Objective* objective : OpenObjectives()) {
        if (objective->_type == eMissionType::GATHER_RESOURCES) AddResources(sight, *objective, errands);
        if (objective->_type == eMissionType::RESCUE) AddRescues(sight, *objective, errands);
        if (objective->_type == eMissionType::REACH_LOCATION) AddLocations(*objective, errands);
        if (objective->_type == eMissionType::KILL_SPAWNER_ZOMBIES) AddQuarry(*objective, hunts, errands);
    }
    return errands;
}

}  // namespace

// Supplies behind a shut door are not worth opening it for, as they are sought by open paths
// alone. Objectives may lead to a door, a crate or a key first.
std::optional<Errand> ChooseMissionErrand(const Sight& sight, bool hunts) {
    if (const auto supplies = FindSupplies(sight)) return supplies;
    return Routes::FirstStepTowards(sight, ObjectiveErrands(sight, hunts));
}
