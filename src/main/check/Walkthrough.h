#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/navigation/NavMeshSurvey.h"
#include "game/characters/GameDefines.h"

class Component;
class Door;
class InventoryItemData;
class Scene;

/// Whether one who walks the surveyed ground can enter a trigger on or below the component's object.
bool CanEnter(const NavMeshSurvey& survey, const Component& owner);
/// Whether one who walks can come to the triggers of `inner` only through those of `outer`: the ground that each
/// trigger of `inner` covers lies within that of one of `outer`.
bool LiesWithin(const Component& inner, const Component& outer);

/// A player who goes wherever a mission scene lets them, as early as it does: through every door that they can open,
/// also one that shuts behind them, and past every checkpoint. Crates and barrels are taken to give way.
class Walkthrough {
public:
    Walkthrough(const Scene& scene, const NavMeshSurface& surface, Vector3 start);

    /// Goes as far as a step allows that begins in this phase; NOT_SET keeps the present one.
    void BeginStep(eZombiePhase phase);

    /// Whether a pickup, survivor, location, spawner, checkpoint or door answers to the player in this step.
    bool CanUse(const Component& target) const;
    /// The same for any moment so far.
    bool CouldUse(const Component& target) const { return _everUsable.contains(&target); }
    bool CanWalkTo(Vector3 point) const { return _survey.Reaches(point); }
    int DoorsShutBehind() const { return _doorsShutBehind; }

private:
    void Explore();
    bool IsInPhase(const Component& target) const;
    bool ChangePhase();
    bool OpenDoor();
    bool HasKeyFor(const Door& door) const;
    void Pass(const Door& door);

    const Scene& _scene;
    NavMeshSurvey _survey;
    Vector3 _position;
    eZombiePhase _phase = eZombiePhase::ONE;
    /// Those that this step has been in.
    std::set<eZombiePhase> _phases;
    std::set<const Door*> _openDoors;
    std::set<const Door*> _passedDoors;
    /// Since the last door shut, as the keys left behind it no longer count.
    std::map<const InventoryItemData*, int> _keysUsed;
    std::set<const Component*> _everUsable;
    int _doorsShutBehind = 0;
};
