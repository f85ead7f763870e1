#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Extensions {

float DistXZSqr(const Component& a, const Component& b);

/// The local position is rotated along with the point.
Vector3 LocalTransformPoint(const SceneObject& t, Vector3 p);
Vector3 LocalTransformVector(const SceneObject& t, Vector3 v);
Vector3 LocalTransformDirection(const SceneObject& t, Vector3 d);
void SetLocalY(SceneObject& targ, float y);

/// Goes by the object's own flag. True when that changed.
bool SetActiveIfChanged(SceneObject& gameObject, bool active);

/// A direct child wins over a deeper match.
SceneObject* FindChildDeep(const SceneObject& targ, std::string_view name);
/// Counts `parent` itself and inactive objects. The next call overwrites the list.
const std::vector<Ref<SceneObject>>& FindChildrenWithTag(SceneObject* parent, std::string_view tag);

/// "/Root/Child".
std::string GetFullName(const SceneObject& gob, char separator = '/');
std::string GetFullName(const Component& bhv, char separator = '/');

void SetLayerRecursively(SceneObject& targ, int layer);
void SetTagRecursively(SceneObject& targ, const std::string& tag);

/// Destroys the object at the end of the frame, and clears the reference now.
void hardDestroyGameObject(Ref<SceneObject>& objectToDestroy);

/// `onNewComponent` runs only when the component had to be added.
template <class ComponentT>
ComponentT& EnsureComponent(SceneObject& obj, const std::function<void(ComponentT&)>& onNewComponent = {}) {
    if (auto* present = obj.GetComponent<ComponentT>()) return *present;
    auto& added = obj.AddComponent<ComponentT>();
    if (onNewComponent) onNewComponent(added);
    return added;
}

template <class ComponentT>
ComponentT& EnsureComponent(Component& bhv, const std::function<void(ComponentT&)>& onNewComponent = {}) {
    return EnsureComponent<ComponentT>(bhv.Object(), onNewComponent);
}

/// Copies an object, or a template of the resources, and gives the copy's component of that type. Null, with an error
/// logged, when there is no such template or component; a copy that was made stays.
Component* Instantiate(const TypeInfo& componentType, const SceneObject& original);
Component* Instantiate(const TypeInfo& componentType, std::string_view prefabName);

template <std::derived_from<Component> TComponentToReturn>
TComponentToReturn* Instantiate(const SceneObject& original) {
    return static_cast<TComponentToReturn*>(Instantiate(TypeOf<TComponentToReturn>(), original));
}

template <std::derived_from<Component> TComponentToReturn>
TComponentToReturn* Instantiate(std::string_view prefabName) {
    return static_cast<TComponentToReturn*>(Instantiate(TypeOf<TComponentToReturn>(), prefabName));
}

bool IsSceneInBuild(std::string_view name);

}  // namespace Extensions
