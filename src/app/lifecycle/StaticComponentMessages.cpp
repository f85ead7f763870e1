/*
 * Passes one component's frame message on to the two global events.
 */
#include "app/lifecycle/StaticComponentMessages.h"

#include "engine/scene/SceneObject.h"

namespace StaticComponentMessages {

class ComponentImpl : public Component {
    void OnFrame() override {
        // The list is copied and cleared before the raise, so a subscriber that signs up again
        // while being called waits for the following frame.
        const Event<> due = _OnNextUpdate;
        _OnNextUpdate.Clear();
        due.Raise();
        _OnUpdate.Raise();
    }
};

void Init() {
    SceneObject& object = SceneObject::Create("StaticComponentMessages");
    object.AddComponent<ComponentImpl>();
    object.KeepAcrossLoads();
}

}  // namespace StaticComponentMessages
