/*
 * Compares the touches of this step with those of the last and reports the difference. During a
 * step the Add methods, or `KeepCollisions`, fill `_current`; `Dispatch` then has `QueueCalls`
 * match it against `_previous` and sort the calls, makes `_current` the new `_previous`, and tells
 * both sides. Contacts are matched by a key made from the serials of the two proxies, so a
 * collider that leaves and comes back counts as a new one.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace {

// These place exits before the triggers, whose times are shares from 0 to 1 plus the small delay,
// and collisions after them.
constexpr float kExitTime = -1;
constexpr float kCollisionTime = 2;
/// Of a trigger and a solid that are reached together, the trigger comes first.
constexpr float kSolidDelay = 0.001f;

}  // namespace

ContactTracker::Side::Side(ColliderProxy& from) : collider(&from.Owner()), proxy(&from), serial(from.Serial()) {}

// The collider is checked first because it owns the proxy: once it is gone, the raw pointer must
// not be followed.
bool ContactTracker::Side::IsPresent() const { return collider && proxy->Serial() == serial; }

uint64_t ContactTracker::Contact::Key() const {
    // The lower serial fills the upper half, so serials 7 and 3 give the same key as 3 and 7.
    return uint64_t{std::min(a.serial, b.serial)} << 32 | std::max(a.serial, b.serial);
}

void ContactTracker::AddTrigger(ColliderProxy& a, ColliderProxy& b, float time) {
    if (a.Serial() > b.Serial()) return AddTrigger(b, a, time);
    _current.push_back({Side(a), Side(b), true, a.IsTrigger() && b.IsTrigger() ? time : time + kSolidDelay});
}

void ContactTracker::AddCollision(ColliderProxy& a, ColliderProxy& b, Vector3 point, Vector3 normal) {
    // The side that entered first becomes `a`. Swapping the sides turns the normal round, so that
    // it still points from `b` to `a`.
    if (a.Serial() > b.Serial()) return AddCollision(b, a, point, -normal);
    _current.push_back({Side(a), Side(b), false, kCollisionTime, point, normal});
}

void ContactTracker::KeepCollisions() {
    for (const Contact& contact : _previous) {
        // Triggers are left out, so they have to be added again even in such a step, or they would
        // end.
        if (!contact.isTrigger && contact.a.IsPresent() && contact.b.IsPresent()) _current.push_back(contact);
    }
}

void ContactTracker::Dispatch() {
    QueueCalls();
    // Done before any handler runs, so whatever the handlers add goes into the list for the next
    // step.
    _previous.swap(_current);
    _current.clear();
    for (const Contact& call : _calls) {
        // Handlers may disable colliders, so presence is checked again for each call. A contact
        // with an absent side is passed over, its exit included.
        if (!call.a.IsPresent() || !call.b.IsPresent()) continue;
        Tell(call, call.a, call.b, call.normal);
        Tell(call, call.b, call.a, -call.normal);
    }
}

void ContactTracker::QueueCalls() {
    std::ranges::sort(_current, {}, &Contact::Key);
    // One contact is left per pair, however often it was added, and the sorted order is what the
    // binary searches below rely on.
    _current.erase(std::ranges::unique(_current, {}, &Contact::Key).begin(), _current.end());
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.Key(), {}, &Contact::Key);
    };

    _calls.clear();
    for (const Contact& contact : _current) {
        _calls.emplace_back(contact).phase = holds(_previous, contact) ? ContactPhase::Stay : ContactPhase::Enter;
    }
    // What was there before and is missing now has ended. The exit call keeps the contact's last
    // known point and normal.
    for (const Contact& contact : _previous) {
        if (holds(_current, contact)) continue;
        _calls.emplace_back(contact).phase = ContactPhase::Exit;
        _calls.back().time = kExitTime;
    }
    // Equal times are settled by key, so the order does not depend on the order in which touches
    // were found.
    std::ranges::sort(_calls, {}, [](const Contact& call) { return std::pair(call.time, call.Key()); });
}

void ContactTracker::Tell(const Contact& contact, const Side& receiver, const Side& other, Vector3 normal) {
    const auto tell = [&](SceneObject& object) {
        // Checked at each call, since the handler before may have destroyed the other side.
        if (!other.collider) return;
        if (contact.isTrigger) return Contacts::SendTrigger(object, contact.phase, *other.collider);
        Contacts::SendCollision(object, contact.phase, {*other.collider, contact.point, normal});
    };
    if (!receiver.collider) return;
    SceneObject& own = receiver.collider->Object();
    // Fetched before the first call, after which the receiver and its proxy may be gone. The Ref
    // tells whether the body is still there.
    const Ref<RigidBody> body = receiver.proxy->Body();
    tell(own);
    // A body on the collider's own object has been told already.
    if (body && &body->Object() != &own) tell(body->Object());
}
