#include "foundation/extensions/SceneExtensions.h"

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "foundation/extensions/VectorExtensions.h"

namespace Extensions {
namespace {

constexpr int kLastLayer = 31;

std::vector<Ref<SceneObject>> _dummyTransformList;

template <class Visit>
void ForSelfAndDescendants(SceneObject& object, const Visit& visit) {
    visit(object);
    for (int i = 0; i < object.ChildCount(); ++i) ForSelfAndDescendants(object.Child(i), visit);
}

}  // namespace

float DistXZSqr(const Component& a, const Component& b) {
    return DistXZSqr(a.Object().Position(), b.Object().Position());
}

Vector3 LocalTransformPoint(const SceneObject& t, Vector3 p) {
    return t.LocalRotation() * (t.LocalPosition() + Vector3::Scale(t.LocalScale(), p));
}

Vector3 LocalTransformVector(const SceneObject& t, Vector3 v) {
    return t.LocalRotation() * Vector3::Scale(t.LocalScale(), v);
}

Vector3 LocalTransformDirection(const SceneObject& t, Vector3 d) { return t.LocalRotation() * d; }

void SetLocalY(SceneObject& targ, float y) { targ.SetLocalPosition(SetY(targ.LocalPosition(), y)); }

bool SetActiveIfChanged(SceneObject& gameObject, bool active) {
    if (gameObject.IsActiveSelf() == active) return false;
    gameObject.SetActive(active);
    return true;
}

SceneObject* FindChildDeep(const SceneObject& targ, std::string_view name) {
    SceneObject* found = targ.FindChild(name);
    for (int i = 0; !found && i < targ.ChildCount(); ++i) found = FindChildDeep(targ.Child(i), name);
    return found;
}

const std::vector<Ref<SceneObject>>& FindChildrenWithTag(SceneObject* parent, std::string_view tag) {
    _dummyTransformList.clear();
    if (!parent) {
        Log::Error("FindChildrenWithTag() - Argument \"parent\" is null");
        return _dummyTransformList;
    }
    ForSelfAndDescendants(*parent, [tag](SceneObject& object) {
        if (object.HasTag(tag)) _dummyTransformList.emplace_back(&object);
    });
    return _dummyTransformList;
}

std::string GetFullName(const SceneObject& gob, char separator) {
    return (gob.Parent() ? GetFullName(*gob.Parent(), separator) : "") + separator + gob.Name();
}

std::string GetFullName(const Component& bhv, char separator) { return GetFullName(bhv.Object(), separator); }

void SetLayerRecursively(SceneObject& targ, int layer) {
    if (layer < 0 || layer > kLastLayer) Log::Info("Layer: {}", layer);
    ForSelfAndDescendants(targ, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SetTagRecursively(SceneObject& targ, const std::string& tag) {
    ForSelfAndDescendants(targ, [&tag](SceneObject& object) { object.SetTag(tag); });
}

void hardDestroyGameObject(Ref<SceneObject>& objectToDestroy) {
    Destroy(objectToDestroy);
    Destroy(&SceneObject::Create("Discarded"));
    objectToDestroy = nullptr;
}

Component* Instantiate(const TypeInfo& componentType, const SceneObject& original) {
    const SceneObject& copy = ::Instantiate(original);
    Component* component = copy.GetComponent(componentType);
    if (!component)
        Log::Error("Object \"{}\" does not have component \"{}\" attached", copy.DebugName(), componentType.fullName);
    return component;
}

Component* Instantiate(const TypeInfo& componentType, std::string_view prefabName) {
    if (const auto* original = Resources::Load<SceneObject>(prefabName)) return Instantiate(componentType, *original);
    Log::Error("Couldn't load prefab \"{}\" from resources", prefabName);
    return nullptr;
}

bool IsSceneInBuild(std::string_view name) { return Scenes::IsInBuild(name); }

}  // namespace Extensions
