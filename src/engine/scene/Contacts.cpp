/*
 * Delivers physics contacts to the private hooks of a receiver's components, using the friendship
 * that `Component` grants. Each public function picks the hook and leaves the walk over the
 * components to `Send`.
 */
#include "engine/scene/Contacts.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

namespace {

template <class Call>
void Send(SceneObject& receiver, Call call) {
    for (Component* component : receiver.Components()) {
        // Asked again before each component, because a hook just called may have deactivated the
        // receiver; the remaining components then hear nothing.
        if (!receiver.IsActiveInHierarchy()) return;
        if (component->IsCreated()) Log::Guard(component, [&] { call(*component); });
    }
}

}  // namespace

void Contacts::SendTrigger(SceneObject& receiver, ContactPhase phase, Collider& other) {
    // Indexed by `ContactPhase`, so the order must stay Enter 0, Stay 1, Exit 2.
    constexpr std::array kHooks{&Component::OnTriggerEnter, &Component::OnTriggerStay, &Component::OnTriggerExit};
    Send(receiver, [&](Component& component) { (component.*kHooks[static_cast<size_t>(phase)])(other); });
}

void Contacts::SendCollision(SceneObject& receiver, ContactPhase phase, const Collision& collision) {
    constexpr std::array kHooks{&Component::OnCollisionEnter, &Component::OnCollisionStay, &Component::OnCollisionExit};
    Send(receiver, [&](Component& component) { (component.*kHooks[static_cast<size_t>(phase)])(collision); });
}

void Contacts::SendControllerHit(SceneObject& receiver, const ControllerHit& hit) {
    Send(receiver, [&](Component& component) { component.OnControllerHit(hit); });
}
