/*
 * Copies an object tree in two passes: first the objects and components, then the component
 * fields, with references into the original turned to their copies. The result stays dormant until
 * `Wake`, which leaves room to set a pose in between. The `Instantiate` functions copy, place and
 * wake in that order, whereas `InstantiateAhead` never wakes its copy.
 */
#include "engine/scene/ObjectCopier.h"

#include "engine/core/Engine.h"
#include "engine/core/ValueView.h"
#include "engine/scene/World.h"

namespace {

ObjectCopier CopyUnder(const SceneObject& original, SceneObject* parent) {
    if (!original.IsAlive()) ThrowNullReference();
    return {original, Engine::Get<World>().HolderFor(parent)};
}

// The cast holds because a counterpart is made with its original's type: a scene object for a
// scene object, and for a component one added by the same `Type()`.
template <class T>
T& WakeCopy(const ObjectCopier& copier, const T& original) {
    copier.Wake();
    return static_cast<T&>(*copier.Counterpart(&original));
}

}  // namespace

ObjectCopier::ObjectCopier(const SceneObject& original, SceneObject& parent) {
    CopyStructure(original, parent);
    const ValueView::Remap remap = [this](EngineObject* target) { return Counterpart(target); };
    // Needs the complete map, since a field may refer to a component or child that comes later in
    // the tree than its owner.
    for (const auto& [from, to] : _components) ValueView::Of(*to).CopyFrom(ValueView::Of(*from), remap);
}

/// The object first, then its components and its children in order, as `CopyStructure` makes them.
void NumberAsMadeNow(SceneObject& copy) {
    // An object with two components and one bare child takes four ids: the object, its components,
    // then the child.
    copy.TakeNextInstanceId();
    for (Component* component : copy.Components()) component->TakeNextInstanceId();
    for (SceneObject* child : copy.Children()) NumberAsMadeNow(*child);
}

SceneObject& ObjectCopier::CopyStructure(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = parent.AddDormantChild(original._name);
    // Only the outermost call finds this empty, so `_copy` remains the root while the recursion
    // goes on.
    if (!_copy) _copy = &copy;
    _counterparts[&original] = &copy;
    copy._localPosition = original._localPosition;
    copy._localRotation = original._localRotation;
    copy._localScale = original._localScale;
    copy._tag = original._tag;
    copy._layer = original._layer;
    copy._isActiveSelf = original._isActiveSelf;
    copy._isStatic = original._isStatic;
    copy._hasOwnLayer = original._hasOwnLayer;
    copy._hasOwnStatic = original._hasOwnStatic;

    for (Component* component : original.Components()) {
        Component& twin = copy.AddComponent(component->Type());
        // The twin is not created yet, so this stores the flag without running a hook.
        twin.SetEnabled(component->IsEnabled());
        _counterparts[component] = &twin;
        _components.emplace_back(component, &twin);
    }
    // The copy itself turns up among the children when it is made inside its original.
    for (const SceneObject* child : original.Children()) {
        if (child != _copy) CopyStructure(*child, copy);
    }
    return copy;
}

EngineObject* ObjectCopier::Counterpart(const EngineObject* original) const {
    const auto found = _counterparts.find(original);
    // A reference that leads out of the copied tree stays shared with the original, and a null
    // one, never being in the map, stays null.
    return found != _counterparts.end() ? found->second : const_cast<EngineObject*>(original);
}

void ObjectCopier::Wake() const {
    // The parent hears of its new child only now, and before the copy is activated.
    _copy->_parent->NotifyChildrenChanged();
    _copy->RefreshActive();
}

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
    return WakeCopy(CopyUnder(original, parent), original);
}

SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    const ObjectCopier copier = CopyUnder(original, parent);
    // Must come before waking, so that the creation hooks already see the final pose.
    copier.Copy().SetPose(position, rotation);
    return WakeCopy(copier, original);
}

SceneObject& InstantiateAhead(const SceneObject& original, SceneObject& parent) {
    if (!original.IsAlive()) ThrowNullReference();
    const EngineObject::MadeAhead ahead;
    SceneObject& copy = ObjectCopier(original, parent).Copy();
    // Still dormant, it turns inactive without a hook.
    copy.SetActive(false);
    return copy;
}

Component& InstantiateComponent(const Component& original, SceneObject* parent) {
    // The whole object is copied, with all below it, though only the twin of the given component
    // is returned.
    return WakeCopy(CopyUnder(original.Object(), parent), original);
}

Component& InstantiateComponent(const Component& original, Vector3 position, Quaternion rotation, SceneObject* parent) {
    const ObjectCopier copier = CopyUnder(original.Object(), parent);
    copier.Copy().SetPose(position, rotation);
    return WakeCopy(copier, original);
}
