/*
 * Builds and changes the object tree and drives the component hooks that follow from it. A change
 * settles the structure or the active flags first and runs hooks afterwards: `RefreshActive`
 * spreads the flag down the subtree, then hands the affected components to `Wake` or `Sleep`.
 * Hooks can call back into these methods, so the flag that records a hook is set before the hook
 * runs. Gaining or losing a component or a parent also raises the shared hierarchy version.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/ValueView.h"
#include "engine/scene/World.h"

void SceneObject::Describe(TypeBuilder<SceneObject>& type) {
    type.Property("name", &SceneObject::Name, &SceneObject::SetName)
        .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
        .Property("position", &SceneObject::LocalPosition, &SceneObject::SetLocalPosition)
        .Property("rotation", &SceneObject::LocalEulerAngles, &SceneObject::SetLocalEulerAngles)
        .Property("scale", &SceneObject::LocalScale, &SceneObject::SetLocalScale)
        .Method("SetActive", &SceneObject::SetActive);
}

SceneObject::SceneObject(std::string name) : _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
    SceneObject& object = Engine::Get<World>().HolderFor(parent).AddDormantChild(std::move(name));
    // Until here the object is dormant. It takes its active state from the parent before the
    // parent's components hear of the new child.
    object.RefreshActive();
    object._parent->NotifyChildrenChanged();
    return object;
}

SceneObject& SceneObject::AddDormantChild(std::string name) {
    SceneObject& child = *_children.emplace_back(new SceneObject(std::move(name)));
    child._parent = this;
    ChangeHierarchy();
    return child;
}

std::string SceneObject::Path() const { return (Parent() ? Parent()->Path() : "") + '/' + _name; }

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::kCount) throw ArgumentError("A layer lies between 0 and 31");
    // An unchanged layer notifies nothing.
    if (std::exchange(_layer, layer) == layer) return;
    for (Component* component : Components()) {
        if (component->IsCreated()) component->NotifyFieldsChanged();
    }
}

void SceneObject::SetActive(bool isActive) {
    if (isActive == _isActiveSelf || _isDying) return;
    _isActiveSelf = isActive;
    RefreshActive();
}

/// The whole subtree takes its new state before any hook runs, so that a hook sees it as it will be.
void SceneObject::RefreshActive() {
    World::Batch affected;
    // Without a parent only a scene's holder, which has `_scene`, can be active, so a detached
    // object counts as inactive.
    SpreadActive(_parent ? _parent->_isActive : _scene != nullptr, affected.List());
    affected.ForEach([](Component& component) {
        // Reads the state as it is now, not as it was spread, because an earlier hook in the batch
        // may have switched the object again.
        if (component._object->_isActive) return Wake(component);
        Sleep(component);
        // Unlike `OnDisable`, this also reaches components that were not running. Coming second,
        // it covers routines that the hook itself started.
        component.StopAllRoutines();
    });
}

void SceneObject::SpreadActive(bool isParentActive, std::vector<Ref<Component>>& affected) {
    const bool isActive = isParentActive && _isActiveSelf;
    // An unchanged object ends the walk, since all below it already agrees. When a root is
    // switched off, a child that was switched off by itself is inactive already, and its subtree
    // is not visited.
    if (std::exchange(_isActive, isActive) == isActive) return;
    for (const auto& component : _components) affected.emplace_back(component.get());
    for (const auto& child : _children) child->SpreadActive(isActive, affected);
}

// Brings a component up as far as its state allows: `OnCreate` once in its life, then `OnEnable`
// if it is enabled and not yet running. On an inactive object it does nothing, so creation waits
// for the first activation.
void SceneObject::Wake(Component& component) {
    const auto canWake = [&] { return component._object->_isActive && !component._isDying; };
    if (canWake() && !std::exchange(component._isCreated, true)) Log::Guard(&component, [&] { component.OnCreate(); });
    // Asked again because `OnCreate` may have deactivated the object or destroyed the component.
    // The exchange stands last, so that `_isRunning` is set only when the other conditions hold.
    if (!canWake() || !component._isEnabled || std::exchange(component._isRunning, true)) return;
    Engine::Get<World>().Enlist(component);
    Log::Guard(&component, [&] { component.OnEnable(); });
}

// Sets no flag, so a second call runs `OnPrepare` again.
void SceneObject::Prepare() {
    for (const auto& component : _components) {
        if (!component->_isDying) Log::Guard(component.get(), [&] { component->OnPrepare(); });
    }
    for (const auto& child : _children) child->Prepare();
}

// Clearing the flag first gives one `OnDisable` for each time the component was set running,
// however often this is called.
void SceneObject::Sleep(Component& component) {
    if (std::exchange(component._isRunning, false)) Log::Guard(&component, [&] { component.OnDisable(); });
}

// Climbs to the holder. An object detached from its scene has neither parent nor `_scene`, and
// throws.
Scene& SceneObject::OwningScene() const {
    if (_parent) return _parent->OwningScene();
    if (!_scene) ThrowNullReference();
    return *_scene;
}

bool SceneObject::IsTemplate() const { return !OwningScene().IsLive(); }

void SceneObject::KeepAcrossLoads() {
    SceneObject& holder = Engine::Get<World>().Persistent().Holder();
    // Reads `_parent` because `Parent()` hides the holder and is null for a root.
    if (!_isDying && !IsTemplate() && Root()._parent != &holder) Root().MoveUnder(holder);
}

SceneObject& SceneObject::Root() { return Parent() ? Parent()->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (_parent && _parent->IsWithin(other));
}

// Null moves the object to the top of its own scene. The pose is settled before any hook runs, and
// the active state comes last, so components that wake or sleep through the move already see the
// new place.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == Parent() || _isDying) return;
    if (parent && parent->IsWithin(*this)) throw ArgumentError("An object cannot be moved under itself: " + Path());
    if (parent && parent->_isDying) return;

    SceneObject& previous = *_parent;
    // A copy, since the move makes the stored placement stale and a later read overwrites it.
    const Placement world = Placed();
    MoveUnder(parent ? *parent : OwningScene().Holder());
    if (keepWorldPose) {
        const Vector3 above = _parent->WorldScale();
        for (int axis = 0; axis < 3; ++axis) {
            // World scale 2 under a parent of scale 4 gives 0.5. Where the parent's scale is 0
            // nothing can restore the world scale, so the local one stays. No `InvalidatePose` is
            // needed: `MoveUnder` left the pose stale and nothing has refreshed it since.
            if (above[axis] != 0) _localScale[axis] = world.scale[axis] / above[axis];
        }
        SetPose(world.position, world.rotation);
    }
    NotifyParentChanged();
    previous.NotifyChildrenChanged();
    if (_parent) _parent->NotifyChildrenChanged();
    RefreshActive();
}

// Changes the owner and marks the pose stale, but runs no hook and leaves `_isActive` as it was.
void SceneObject::MoveUnder(SceneObject& holder) {
    std::unique_ptr<SceneObject> self = Detach();
    holder._children.push_back(std::move(self));
    _parent = &holder;
    ChangeHierarchy();
    InvalidatePose();
}

// Needs a parent. The result is the sole owner, so dropping it deletes the object with all below
// it.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    _parent->_children.erase(place);
    _parent = nullptr;
    ChangeHierarchy();
    return self;
}

void SceneObject::NotifyParentChanged() {
    for (Component* component : Components()) {
        if (component->_isCreated) Log::Guard(component, [&] { component->OnParentChanged(); });
    }
    for (SceneObject* child : Children()) child->NotifyParentChanged();
}

void SceneObject::NotifyChildrenChanged() {
    if (_isDying) return;
    for (Component* component : Components()) {
        if (component->_isCreated) Log::Guard(component, [&] { component->OnChildrenChanged(); });
    }
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) throw IndexError(fmt::format("{} has no child {}", Path(), index));
    return *_children[index];
}

// A linear search through the siblings; 0 for an object without a parent.
int SceneObject::SiblingIndex() const {
    if (!_parent) return 0;
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!_parent) return;
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) return;
    // Shifts only the siblings between the two places. Moving 0 to 2 turns A B C D into B C A D;
    // moving 2 to 0 turns it into C A B D.
    from < to ? std::rotate(from, from + 1, to + 1) : std::rotate(to, from, from + 1);
    _parent->NotifyChildrenChanged();
}

// Matches one name for each level. With "Body/Head", a "Body" that has no "Head" does not end the
// search, and a later sibling of the same name is tried.
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        if (slash == path.npos) return child.get();
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// A match deep under an earlier child wins over a direct child further on.
SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (SceneObject* found = child->FindDescendant(name)) return found;
    }
    return nullptr;
}

// Runs no hook, so that `AddComponent` can configure the component before it calls `Wake`.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    if (_isDying) throw InvalidOperationError("A component cannot be added to the destroyed object " + _name);
    component->_object = this;
    ChangeHierarchy();
    return *_components.emplace_back(std::move(component));
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    // The inheritance test is what makes the `static_cast` below valid.
    if (!type.newObject || !type.IsA(TypeOf<Component>()))
        throw ArgumentError(type.name + " is no component that can be made");
    Component& component = Attach(std::unique_ptr<Component>(static_cast<Component*>(type.newObject().release())));
    Wake(component);
    return component;
}

Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (const auto& component : _components) {
        if (type.fromObject && type.fromObject(component.get())) return component.get();
    }
    return nullptr;
}

bool SceneObject::SendMessage(std::string_view method) {
    bool wasReceived = false;
    for (Component* component : Components()) {
        const ValueView::BoundMethod bound = ValueView::Of(*component).Method(method);
        // Checked just before the call, as a method called earlier in this loop may have destroyed
        // the component.
        if (!bound || !component->IsAlive()) continue;
        // Set before the call, so a method that fails still counts as received.
        wasReceived = true;
        Log::Guard(component, [&] { bound.Call(); });
    }
    return wasReceived;
}

void Destroy(EngineObject* target, float delay) {
    if (target && target->IsAlive()) Engine::Get<World>().DestroyLater(*target, delay);
}

void Deactivate(SceneObject* object, float delay) {
    if (object && object->IsAlive()) Engine::Get<World>().DestroyLater(*object, delay, World::Ending::Deactivation);
}

void DestroyNow(EngineObject* target) {
    if (target && target->IsAlive()) Engine::Get<World>().DestroyNow(*target);
}

// The header declares these `extern template`, so files that include it link to the definitions
// made here.
template const TypeInfo& TypeOf<SceneObject>();
template const TypeInfo& TypeOf<Ref<SceneObject>>();
template const TypeInfo& TypeOf<std::vector<Ref<SceneObject>>>();
