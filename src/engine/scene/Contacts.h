#pragma once

class Collider;
class SceneObject;
struct Collision;
struct ControllerHit;

enum class ContactPhase { Enter, Stay, Exit };

/// How physics reaches the contact hooks of an object's components.
struct Contacts {
    static void SendTrigger(SceneObject& receiver, ContactPhase phase, Collider& other);
    static void SendCollision(SceneObject& receiver, ContactPhase phase, const Collision& collision);
    static void SendControllerHit(SceneObject& receiver, const ControllerHit& hit);
};
