/*
 * Works out what a player could walk to and use as a mission goes on. BeginStep explores the
 * ground from the current position, then goes through one door or changes the phase once, and
 * explores again until neither is possible. CanUse answers for the state this ends in, while
 * _everUsable gathers targets over all steps. Walking through a door with a DoorCloser moves the
 * position for good and starts the count of used keys anew. Until BeginStep has run there is
 * nothing explored to ask about.
 */
#include "main/check/Walkthrough.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/DoorCloser.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/Pickup.h"
#include "game/missions/world/TimeOfDayCheckpoint.h"
#include "game/missions/world/TimeOfDayData.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"

namespace {

template <class T>
bool Is(const Component& component) {
    // The pointer form of the cast gives null for another type instead of throwing, and derived
    // classes count as well.
    return dynamic_cast<const T*>(&component) != nullptr;
}

bool IsTarget(const Component& component) {
    return Is<Pickup>(component) || Is<Survivor>(component) || Is<MissionObjectiveLocation>(component) ||
           Is<ZombieSpawner>(component);
}

/// NOT_SET for one that works in any.
eZombiePhase PhaseOf(const Component& target) {
    // Spawners and interactables keep their phase in fields of different names.
    if (Is<ZombieSpawner>(target)) return Fields::Get<eZombiePhase>(target, "_zombiePhase");
    if (Is<InteractableBase>(target)) return Fields::Get<eZombiePhase>(target, "_interactiveOnPhase");
    return eZombiePhase::NOT_SET;
}

const DoorCloser* CloserOf(const Door& door, const Scene& scene) {
    for (const DoorCloser* closer : scene.Holder().GetComponentsInChildren<DoorCloser>()) {
        if (Fields::Target<Door>(*closer, "_door") == &door) return closer;
    }
    // No closer means that the door stays open once it is passed.
    return nullptr;
}

// Uses the object of an InteractionTrigger below the owner if there is one, and the owner's own
// otherwise. Solid colliders are left out. The list may be empty, and then the owner cannot be
// entered.
std::vector<ConvexShape> TriggersOf(const Component& owner) {
    const auto* trigger = owner.Object().GetComponentInChildren<InteractionTrigger>();
    const SceneObject& holder = trigger ? trigger->Object() : owner.Object();
    std::vector<ConvexShape> shapes;
    for (const Collider* collider : holder.GetComponents<Collider>()) {
        if (collider->IsTrigger()) shapes.push_back(collider->WorldShape());
    }
    return shapes;
}

/// On the ground: heights do not count, as one who walks comes at a trigger from the side. A trigger as large as the
/// other covers it, whatever the rounding of their placings.
bool CoversGroundOf(const ConvexShape& outer, const ConvexShape& inner) {
    constexpr float kSlack = 0.001f;
    return std::ranges::all_of(inner.Corners(), [&](Vector3 corner) {
        // Brings the corner into the outer shape's own axes, so that a turned box can be compared
        // with its half sizes. With a half size of 2, a corner at 2.0005 passes and one at 2.01
        // does not.
        const Vector3 local = outer.rotation.Inverse() * (corner - outer.center);
        if (outer.kind == ConvexShape::Kind::Box) {
            return std::abs(local.x) <= outer.halfSize.x + kSlack && std::abs(local.z) <= outer.halfSize.z + kSlack;
        }
        const float radius = outer.halfSize.x + kSlack;
        // Any other kind is taken as round on the ground, and squares are compared to spare a
        // root.
        return local.x * local.x + local.z * local.z <= radius * radius;
    });
}

}  // namespace

bool CanEnter(const NavMeshSurvey& survey, const Component& owner) {
    return std::ranges::any_of(TriggersOf(owner), [&](const ConvexShape& shape) { return survey.Touches(shape); });
}

bool LiesWithin(const Component& inner, const Component& outer) {
    const std::vector innerShapes = TriggersOf(inner);
    const std::vector outerShapes = TriggersOf(outer);
    // Each inner trigger must fit within a single outer one; two that cover it together do not
    // count. The test for emptiness is needed because all_of holds for an empty list.
    return !innerShapes.empty() && std::ranges::all_of(innerShapes, [&](const ConvexShape& shape) {
        return std::ranges::any_of(outerShapes,
                                   [&](const ConvexShape& around) { return CoversGroundOf(around, shape); });
    });
}

Walkthrough::Walkthrough(const Scene& scene, const NavMeshSurface& surface, Vector3 start)
    : _scene(scene), _survey(surface), _position(start) {}

void Walkthrough::BeginStep(eZombiePhase phase) {
    // NOT_SET keeps the phase the walk is in. _phases starts anew with each step and gathers the
    // phases passed through during it.
    if (phase != eZombiePhase::NOT_SET) _phase = phase;
    _phases = {_phase};
    do {
        Explore();
    } while (OpenDoor() || ChangePhase());
}

void Walkthrough::Explore() {
    std::vector<ConvexShape> obstacles;
    for (const Door* door : AllIn<Door>(_scene)) {
        const auto* blocker = Fields::Target<Collider>(*door, "_collider");
        // A door that shut behind the player is passed but not in _openDoors, so it goes on
        // blocking the way back.
        if (blocker && !_openDoors.contains(door)) obstacles.push_back(blocker->WorldShape());
    }
    _survey.Explore(_position, Survivor::kMissionAreaMask, obstacles);
    for (const Component* component : AllIn<Component>(_scene)) {
        // Targets stay recorded when a later door or phase takes them away, which lets CouldUse
        // speak for the past.
        if (IsTarget(*component) && !CouldUse(*component) && CanUse(*component)) _everUsable.insert(component);
    }
}

bool Walkthrough::CanUse(const Component& target) const { return IsInPhase(target) && CanEnter(_survey, target); }

bool Walkthrough::IsInPhase(const Component& target) const {
    // A pickup needs its phase to have come and stays afterwards, hence the comparison by order
    // with the latest phase. The phase tested below has to be one of those in this step.
    if (Is<Pickup>(target) && _phase < Fields::Get<eZombiePhase>(target, "_spawnOnPhase")) return false;
    const eZombiePhase phase = PhaseOf(target);
    return phase == eZombiePhase::NOT_SET || _phases.contains(phase);
}

bool Walkthrough::ChangePhase() {
    for (const TimeOfDayCheckpoint* checkpoint : AllIn<TimeOfDayCheckpoint>(_scene)) {
        const TimeOfDayData* data = checkpoint->_pData();
        if (!data || data->_activateOnPhase != _phase || data->_changePhaseTo == eZombiePhase::NOT_SET) continue;
        // The insertion comes last, so a checkpoint out of reach leaves no mark. It fails for a
        // phase already had in this step, which stops two checkpoints from switching back and
        // forth without end.
        if (!CanUse(*checkpoint) || !_phases.insert(data->_changePhaseTo).second) continue;
        _phase = data->_changePhaseTo;
        // One change at a time, as the ground has to be explored again before the next.
        return true;
    }
    return false;
}

bool Walkthrough::OpenDoor() {
    for (const Door* door : AllIn<Door>(_scene)) {
        if (_passedDoors.contains(door) || !CanUse(*door) || !HasKeyFor(*door)) continue;
        Pass(*door);
        return true;
    }
    return false;
}

bool Walkthrough::HasKeyFor(const Door& door) const {
    const auto* key = Fields::Target<InventoryItemData>(door, "_requiredItem");
    if (!key) return true;
    const auto isAtHand = [&](const Pickup* pickup) { return pickup->_pData() == key && CanUse(*pickup); };
    // More keys must be within reach than were used up. With one key that is discarded, the first
    // door sees 1 > 0 and opens, and a second door sees 1 > 1 and stays shut.
    return std::ranges::count_if(AllIn<Pickup>(_scene), isAtHand) > (_keysUsed.contains(key) ? _keysUsed.at(key) : 0);
}

void Walkthrough::Pass(const Door& door) {
    _passedDoors.insert(&door);
    if (const DoorCloser* closer = CloserOf(door, _scene)) {
        _position = closer->Object().Position();
        // Keys are counted from those within reach of the new position, so keys used up before the
        // door must not be taken off that number.
        _keysUsed.clear();
        ++_doorsShutBehind;
        return;
    }
    _openDoors.insert(&door);
    const auto* key = Fields::Target<InventoryItemData>(door, "_requiredItem");
    // A key that is kept is not counted here, so a single one opens every door that asks for it.
    if (key && key->_pIsDiscardedAfterUseOnMission()) ++_keysUsed[key];
}
