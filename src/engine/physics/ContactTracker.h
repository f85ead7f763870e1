#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Contacts.h"

class ColliderProxy;

/// Turns the touches of each step into enter, stay and exit calls, in an order that is the same in every run.
class ContactTracker {
public:
    /// `time` is the share of the step after which the touch began.
    void AddTrigger(ColliderProxy& a, ColliderProxy& b, float time);
    /// The normal points from `b` to `a`.
    void AddCollision(ColliderProxy& a, ColliderProxy& b, Vector3 point, Vector3 normal);
    /// For a step in which no body moved.
    void KeepCollisions();

    void Dispatch();

private:
    struct Side {
        explicit Side(ColliderProxy& from);
        /// False once the collider has been disabled, even if it is back.
        bool IsPresent() const;

        Ref<Collider> collider;
        const ColliderProxy* proxy;
        uint32_t serial;
    };

    struct Contact {
        uint64_t Key() const;

        Side a;
        Side b;
        bool isTrigger;
        float time;
        Vector3 point;
        Vector3 normal;
        ContactPhase phase = ContactPhase::Enter;
    };

    void QueueCalls();
    static void Tell(const Contact& contact, const Side& receiver, const Side& other, Vector3 normal);

    std::vector<Contact> _current;
    /// Sorted by key.
    std::vector<Contact> _previous;
    std::vector<Contact> _calls;
};
