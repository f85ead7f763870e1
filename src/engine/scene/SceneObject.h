#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/OwnedRange.h"

class Scene;

/// Whether a search looks into inactive objects. The object that it starts from always counts.
enum class Inactive { Skip, Include };

/// A node of a scene: a name, a pose, components and children. It owns the last two.
class SceneObject final : public EngineObject {
public:
    static void Describe(TypeBuilder<SceneObject>& type);

    /// An active object under `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    ~SceneObject() override;

    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// "/Root/Child".
    std::string Path() const;
    std::string DebugName() const override { return Path(); }

    const std::string& Tag() const { return _tag; }
    bool HasTag(std::string_view tag) const { return _tag == tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// A promise that the object never moves, so that it may be batched and baked. Set in content, for a whole subtree.
    bool IsStatic() const { return _isStatic; }
    void SetStatic(bool isStatic) { _isStatic = isStatic; }

    bool IsActiveSelf() const { return _isActiveSelf; }
    bool IsActiveInHierarchy() const { return _isActive; }
    void SetActive(bool isActive);

    Scene& OwningScene() const;
    /// Part of a template, which lies in no loaded scene and is never active in the hierarchy.
    bool IsTemplate() const;
    /// Keeps this object's root, with all below it, when a scene load replaces the others.
    void KeepAcrossLoads();
    /// Lets every component on and below the object, active or not, make ahead what it will run on.
    void Prepare();

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    SceneObject& Root();
    void SetParent(SceneObject* parent, bool keepWorldPose = true);
    /// True for `other` itself, too.
    bool IsWithin(const SceneObject& other) const;

    OwnedRange<SceneObject> Children() const { return OwnedRange(_children); }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    SceneObject& Child(int index) const;
    int SiblingIndex() const;
    /// Clamped, so that a large index means last.
    void SetSiblingIndex(int index);
    /// By a path of names, such as "Body/Head"; null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of this name at any depth below, depth first.
    SceneObject* FindDescendant(std::string_view name) const;

    const Vector3& LocalPosition() const { return _localPosition; }
    const Quaternion& LocalRotation() const { return _localRotation; }
    const Vector3& LocalScale() const { return _localScale; }
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalPosition(Vector3 position);
    void SetLocalRotation(Quaternion rotation);
    void SetLocalScale(Vector3 scale);
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    void SetLocalPose(Vector3 position, Quaternion rotation);

    Vector3 Position() const { return Placed().position; }
    Quaternion Rotation() const { return Placed().rotation; }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// The product of the scales above; exact unless a rotated child lies under an unevenly scaled parent.
    Vector3 WorldScale() const { return Placed().scale; }
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPose(Vector3 position, Quaternion rotation);

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    /// Does nothing when the point is where the object stands.
    void LookAt(Vector3 point, Vector3 up = Vector3::Up());
    /// About the object's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation((_localRotation * Quaternion::Euler(degrees)).Normalized()); }

    const Matrix4& WorldMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    /// Differs from its last value whenever the world pose may have changed. Never 0.
    uint32_t TransformVersion() const { return Placed().version; }

    /// Differs from its last value whenever any object has gained or lost a component or a parent, so that what a
    /// walk up the hierarchy finds may be kept until then. Never 0.
    static uint64_t HierarchyVersion() { return _sHierarchyVersion; }

    /// On an active object the creation hooks run inside this call; `configure` sets fields before they do.
    template <class T>
    T& AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    template <class T, class Configure>
    T& AddComponent(Configure&& configure) {
        TypeOf<T>();
        auto& component = static_cast<T&>(Attach(std::unique_ptr<Component>(new T())));
        configure(component);
        Wake(component);
        return component;
    }
    Component& AddComponent(const TypeInfo& type);

    OwnedRange<Component> Components() const { return OwnedRange(_components); }

    /// The searches take a class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    Component* GetComponent(const TypeInfo& type) const;

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// This object first, then those below it, depth first.
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : _children) {
            if (!child->Counts(inactive)) continue;
            if (T* found = child->GetComponentInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> found;
        CollectInChildren(found, inactive);
        return found;
    }

    /// The first, in the order of `CollectInChildren`, that `accepts` takes. Makes no list, so a frame may call it.
    template <class T, class Accepts>
    T* FindComponentInChildren(const Accepts& accepts, Inactive inactive = Inactive::Skip) const {
        for (const auto& component : _components) {
            auto* typed = dynamic_cast<T*>(component.get());
            if (typed && accepts(*typed)) return typed;
        }
        for (const auto& child : _children) {
            if (!child->Counts(inactive)) continue;
            if (T* found = child->FindComponentInChildren<T>(accepts, inactive)) return found;
        }
        return nullptr;
    }

    /// Appends to a list that the caller keeps.
    template <class T>
    void CollectInChildren(std::vector<Ref<T>>& found, Inactive inactive = Inactive::Skip) const {
        Collect(found);
        for (const auto& child : _children) {
            if (child->Counts(inactive)) child->CollectInChildren(found, inactive);
        }
    }

    /// This object first, then those above it, active or not.
    template <class T>
    T* GetComponentInParent() const {
        for (const SceneObject* object = this; object; object = object->Parent()) {
            if (T* found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// Calls the described method of this name on each component that has one. False when none has.
    bool SendMessage(std::string_view method);

private:
    friend class Component;
    friend class Scene;
    friend class World;
    friend class ObjectCopier;
    friend class ObjectReader;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One();
        uint32_t version = 0;
        /// Here and all the way up. Then no matrix is needed to place a child.
        bool isScaleEven = true;
    };

    explicit SceneObject(std::string name);

    /// A child that is not yet active in the hierarchy, so that it can be filled before any hook runs.
    SceneObject& AddDormantChild(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    void MoveUnder(SceneObject& holder);
    void NotifyParentChanged();
    void NotifyChildrenChanged();

    static void Wake(Component& component);
    static void Sleep(Component& component);
    void RefreshActive();
    void SpreadActive(bool isParentActive, std::vector<Ref<Component>>& affected);

    const Placement& Placed() const {
        if (_isPoseStale) RefreshPose();
        return _world;
    }
    bool HasEvenScale() const { return Placed().isScaleEven; }
    Vector3 UndoEvenPose(Vector3 world) const;
    void RefreshPose() const;
    void InvalidatePose();

    bool Counts(Inactive inactive) const { return _isActiveSelf || inactive == Inactive::Include; }

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (auto* typed = dynamic_cast<T*>(component.get())) found.emplace_back(typed);
        }
    }

    static void ChangeHierarchy() { ++_sHierarchyVersion; }

    static inline uint64_t _sHierarchyVersion = 1;

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    mutable Placement _world;
    /// Beside the pose, which a check of the version reads with them.
    mutable bool _isPoseStale = true;
    mutable bool _isMatrixStale = true;
    mutable Matrix4 _matrix;

    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isStatic = false;
    bool _isDying = false;
    /// Content set these itself; otherwise they follow the parent when the object is placed in another file.
    bool _hasOwnLayer = false;
    bool _hasOwnStatic = false;
    int _layer = 0;

    /// The objects at the top of a scene are the children of its hidden holder, which alone has `_scene` set.
    SceneObject* _parent = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<SceneObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::string _name;
    std::string _tag;
};

/// A copy of a template or a live object, with the references inside it pointing into the copy. Its creation hooks run
/// inside the call, after it has been placed. It keeps the original's name and, unless given another, its local pose.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
SceneObject& Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                         SceneObject* parent = nullptr);
Component& InstantiateComponent(const Component& original, SceneObject* parent);
Component& InstantiateComponent(const Component& original, Vector3 position, Quaternion rotation, SceneObject* parent);

/// A copy made ahead of its use, under `parent`: inactive, with no hook run, and with provisional ids
/// (`EngineObject::MadeAhead`), so that making it renumbers nothing made after it. `NumberAsMadeNow` and then
/// `SetActive(true)` bring it into use as a copy made at that point would come.
SceneObject& InstantiateAhead(const SceneObject& original, SceneObject& parent);
/// Gives a copy made ahead the instance ids that a copy made now would take, in the order that it would take them.
void NumberAsMadeNow(SceneObject& copy);

/// Copies the component's whole object, and gives the copy's counterpart of the component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, SceneObject* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, parent));
}
template <std::derived_from<Component> T>
T& Instantiate(const T& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr) {
    return static_cast<T&>(InstantiateComponent(original, position, rotation, parent));
}

/// Destroys a scene object, component or asset at the end of the frame in which `delay` seconds of game time have
/// passed. Null is ignored.
void Destroy(EngineObject* target, float delay = 0);
/// Deactivates an object at the point where `Destroy` with the same delay would destroy it. Null is ignored.
void Deactivate(SceneObject* object, float delay);
/// Runs the hooks and ends all references now. The memory stays until the frame's end, so a caller may destroy itself.
void DestroyNow(EngineObject* target);

extern template const TypeInfo& TypeOf<Component>();
extern template const TypeInfo& TypeOf<SceneObject>();
extern template const TypeInfo& TypeOf<Ref<SceneObject>>();
extern template const TypeInfo& TypeOf<std::vector<Ref<SceneObject>>>();
