#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/ValueView.h"
#include "engine/math/Vector3.h"
#include "game/missions/Mission.h"

class Component;
class DialogueHandler;
class Door;
class ExplosiveBarrel;
class Pickup;
class Player;
class Pushable;
class Survivor;
class Zombie;

/// What the bot can see of the scene. All of it is const: the bot looks, and never calls in.
struct Sight {
    /// Lists the scene's things anew when there is a new player.
    void Refresh();

    Vector3 Position() const;
    /// In the magazine and the spare clips.
    int Rounds() const;
    bool IsDialogueWaitingForTap() const;
    /// Whether nothing that stops a bullet stands between the player and the point.
    bool HasLineOfFire(Vector3 point) const;

    Ref<const Player> player;
    std::vector<Ref<const Pickup>> pickups;
    std::vector<Ref<const Door>> doors;
    std::vector<Ref<const Pushable>> crates;
    std::vector<Ref<const ExplosiveBarrel>> barrels;
    std::vector<Ref<const Survivor>> survivors;
    std::vector<Ref<const DialogueHandler>> speakers;
};

std::vector<const Mission::MissionStepObjective*> OpenObjectives();

/// On the ground plane.
Vector3 Towards(Vector3 from, Vector3 to);
float GroundDistance(Vector3 from, Vector3 to);

/// The middle of the first interaction trigger below the component, at its own height.
Vector3 TriggerCentre(const Component& owner);

/// The target of a reference that content sets.
template <class T>
const T* Linked(const EngineObject& owner, std::string_view field) {
    return dynamic_cast<const T*>(ValueView::Of(owner).Field(field).Object());
}
