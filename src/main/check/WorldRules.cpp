/*
 * Tests the scenes and assets of the missions for settings under which doors, spawners, pickups,
 * barrels and lighting would not work in play, and reports each broken rule to the Inspection.
 * CheckWorld runs the checks one after another; none depends on what another found. They read many
 * fields by name through Fields, so a field that is renamed in its class must be renamed here too.
 * The checks on triggers share TriggerOf and HasFlag, which count a missing trigger as one without
 * the flag.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/missions/MissionObjectiveLocation.h"
#include "game/missions/world/CullingGroupMember.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/DoorCloser.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/Pickup.h"
#include "game/missions/world/Pushable.h"
#include "game/missions/world/TimeOfDayCheckpoint.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"

namespace {

// The closing slash matters to the prefix test: without it, a folder whose name merely begins with
// TimeOfDay would pass.
constexpr std::string_view kTimeOfDayFolder = "resources/TimeOfDay/";

// Climbs to the root, as one inactive parent is enough to hide an object: an active pickup below
// an inactive group gives false.
bool IsActiveAtStart(const SceneObject& object) {
    return object.IsActiveSelf() && (!object.Parent() || IsActiveAtStart(*object.Parent()));
}

/// The scene's manager gathers these once, and sees only the active ones.
bool IsGathered(const Component* component) {
    // A null component gives false, as each cast of null is null. The last cast asks for an
    // interface, so it also finds classes that are not named here.
    return dynamic_cast<const Pickup*>(component) || dynamic_cast<const Survivor*>(component) ||
           dynamic_cast<const MissionObjectiveLocation*>(component) ||
           dynamic_cast<const MissionController::IMissionSaveable*>(component);
}

// Gathered components must be active from the start, and must not be among the objects that a
// culling group may switch off later; the two loops test these in turn.
void CheckGathered(Inspection& inspection, const Scene& scene) {
    for (const Component* component : AllIn<Component>(scene)) {
        if (!IsGathered(component)) continue;
        inspection.Expect(IsActiveAtStart(component->Object()), *component, "must be active at the start");
    }
    for (const CullingGroupMember* member : AllIn<CullingGroupMember>(scene)) {
        for (const SceneObject* culled : Fields::Targets(*member, "_objs")) {
            // Inactive children are searched too, so that a gathered component is found here even
            // if it is hidden at the start.
            const std::vector inside = culled->GetComponentsInChildren<Component>(Inactive::Include);
            inspection.Expect(std::ranges::none_of(inside, IsGathered), *member,
                              "_objs holds {}, which must stay active", culled->Name());
        }
    }
}

void CheckSpawner(Inspection& inspection, const ZombieSpawner& spawner) {
    inspection.Expect(Fields::Get<eZombiePhase>(spawner, "_zombiePhase") != eZombiePhase::NOT_SET, spawner,
                      "never starts with a _zombiePhase of NOT_SET");
    for (const auto& wave : Fields::Get<std::vector<ZombieSpawner::ZombieWave>>(spawner, "_spawnWaves")) {
        const auto& points = wave._spawnPoints;
        // The test for empty is needed because all_of is true of an empty list. A single null
        // among three points fails the wave.
        const bool hasPoints = !points.empty() && std::ranges::all_of(points, &Ref<SceneObject>::Get);
        inspection.Expect(hasPoints, spawner, "a wave lacks its _spawnPoints");
    }
}

void CheckTimeOfDay(Inspection& inspection) {
    for (const TimeOfDayData* data : inspection.Assets<TimeOfDayData>()) {
        // Data without a path passes only if it leaves the lighting alone. Data with a path must
        // lie in the folder, even when it changes no lighting: "resources/Other/Night" fails
        // either way.
        const bool needsNoFile = data->ContentPath().empty() && !data->_changeLighting;
        inspection.Expect(needsNoFile || data->ContentPath().starts_with(kTimeOfDayFolder), *data,
                          "a resumed mission looks for its lighting in {}", kTimeOfDayFolder);
    }
    for (const TimeOfDayManager* manager : inspection.Components<TimeOfDayManager>()) {
        const auto* data = Fields::Target<TimeOfDayData>(*manager, "_timeOfDayDataDefault");
        inspection.Expect(data && data->_changeLighting, *manager, "_timeOfDayDataDefault must carry lighting");
    }
    for (const TimeOfDayCheckpoint* checkpoint : inspection.Components<TimeOfDayCheckpoint>()) {
        const TimeOfDayData* data = checkpoint->_pData();
        // A checkpoint without data passes; only data that is there needs a phase.
        inspection.Expect(!data || data->_activateOnPhase != eZombiePhase::NOT_SET, *checkpoint,
                          "never applies with an _activateOnPhase of NOT_SET");
    }
}

// Null when there is no trigger, which HasFlag accepts.
const InteractionTrigger* TriggerOf(const Component& owner) {
    return owner.Object().GetComponentInChildren<InteractionTrigger>();
}

// False for a missing trigger as well as for a cleared flag. A negated test therefore passes
// without a trigger, and needs a positive one beside it, as in CheckDoor.
bool HasFlag(const InteractionTrigger* trigger, std::string_view flag) {
    return trigger && Fields::Get<bool>(*trigger, flag);
}

void CheckDoor(Inspection& inspection, const Door& door) {
    const InteractionTrigger* trigger = TriggerOf(door);
    inspection.Expect(HasFlag(trigger, "_playerInteraction") && !HasFlag(trigger, "_survivorInteraction"), door,
                      "its trigger must take the player only");
}

void CheckCloser(Inspection& inspection, const DoorCloser& closer) {
    const InteractionTrigger* trigger = TriggerOf(closer);
    inspection.Expect(HasFlag(trigger, "_playerInteraction") && HasFlag(trigger, "_survivorInteraction"), closer,
                      "its trigger must take the player and survivors");
    const auto* door = Fields::Target<Door>(closer, "_door");
    // Without both there is nothing to measure; a missing trigger has already failed the flags
    // above.
    if (!door || !trigger) return;
    // Measured in the door's own space, so the door may stand and face anywhere in the scene. The
    // side is strict: corners at z 0.2 and 1.5 are beyond, one at 0 or -0.1 is not.
    const auto isBeyond = [&](Vector3 corner) { return door->Object().InverseTransformPoint(corner).z > 0; };
    for (const Collider* volume : trigger->Object().GetComponents<Collider>()) {
        // Testing the corners is enough, since everything between points on one side of a plane is
        // on that side too.
        inspection.Expect(std::ranges::all_of(volume->WorldShape().Corners(), isBeyond), closer,
                          "its trigger must lie beyond its door");
    }
}

/// A phase does nothing but hide objects, so only a trigger that is hidden with them waits for it.
void CheckPhaseGate(Inspection& inspection, const InteractableBase& owner) {
    const InteractionTrigger* trigger = TriggerOf(owner);
    // False for an empty reference or a missing trigger, so a gate that is not set up fails
    // instead of being skipped.
    const auto hidesTrigger = [&](const SceneObject* hidden) {
        return trigger && hidden && trigger->Object().IsWithin(*hidden);
    };
    if (Fields::Get<eZombiePhase>(owner, "_interactiveOnPhase") != eZombiePhase::NOT_SET) {
        inspection.Expect(hidesTrigger(Fields::Target(owner, "_interactAreaPfx")), owner,
                          "_interactiveOnPhase needs the trigger under _interactAreaPfx");
    }
    // Only pickups are asked for this, and only for a phase after ONE. One hiding object among the
    // listed ones is enough, as it takes the trigger with it.
    if (dynamic_cast<const Pickup*>(&owner) && Fields::Get<eZombiePhase>(owner, "_spawnOnPhase") > eZombiePhase::ONE) {
        inspection.Expect(std::ranges::any_of(Fields::Targets(owner, "_removeObjsOnComplete"), hidesTrigger), owner,
                          "_spawnOnPhase needs the trigger under one of _removeObjsOnComplete");
    }
}

void CheckBarrel(Inspection& inspection, const ExplosiveBarrel& barrel) {
    const SceneObject& object = barrel.Object();
    inspection.Expect(Fields::Target(barrel, "_hitPoint"), barrel, "has no _hitPoint");
    // GetComponents looks at the barrel's own object, so a trigger on a child does not count. Both
    // conditions share one message, which appears if either fails.
    inspection.Expect(std::ranges::any_of(object.GetComponents<Collider>(), &Collider::IsTrigger) &&
                          object.Layer() == Layers::Find("Barrel"),
                      barrel, "needs a trigger on its own object, in the layer Barrel");
}

}  // namespace

void Rules::CheckWorld(Inspection& inspection) {
    for (const auto& scene : inspection.AllScenes()) CheckGathered(inspection, *scene);
    CheckTimeOfDay(inspection);
    for (const auto& spawner : inspection.Components<ZombieSpawner>()) CheckSpawner(inspection, *spawner);
    for (const auto& door : inspection.Components<Door>()) CheckDoor(inspection, *door);
    for (const auto& closer : inspection.Components<DoorCloser>()) CheckCloser(inspection, *closer);
    // Takes every kind of interactable; CheckPhaseGate itself picks out the pickups for its second
    // rule.
    for (const auto& owner : inspection.Components<InteractableBase>()) CheckPhaseGate(inspection, *owner);
    for (const auto& barrel : inspection.Components<ExplosiveBarrel>()) CheckBarrel(inspection, *barrel);
    for (const auto& crate : inspection.Components<Pushable>()) {
        inspection.Expect(HasFlag(TriggerOf(*crate), "_useTriggerStay"), *crate, "its trigger needs _useTriggerStay");
    }
}
