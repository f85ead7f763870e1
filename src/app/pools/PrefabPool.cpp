/*
 * Lends instances and takes them back. A loan takes a free record from `_instancePool` or, failing
 * that, applies the policy, then activates, places and notifies the instance. A return finds the
 * record by instance id and goes the other way: callbacks, parking, then freeing. Hooks, events
 * and callbacks may destroy the instance at many of these steps, so its `Ref` is tested again and
 * again, and dead records are cleared from the list, the dictionary and `_instancePool` together.
 */
#include "app/pools/PrefabPool.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace {

// Tests each target just before its call, because an earlier callback may have destroyed it.
void Notify(PrefabPool::InstanceData& record, void (PrefabPool::IPoolCallbacks::*callback)()) {
    const auto& callbacks = record._pCallbacks();
    for (auto each = callbacks.rbegin(); each != callbacks.rend(); ++each) {
        if (PrefabPool::IPoolCallbacks* target = *each) (target->*callback)();
    }
}

void Place(SceneObject& instance, std::optional<Vector3> position, std::optional<Quaternion> rotation,
           SceneObject* parent) {
    if (position) instance.SetPosition(*position);
    if (rotation) instance.SetRotation(*rotation);
    if (!parent) return;
    // The local scale is read before the change of parent and written back after it, so an
    // instance of scale 1 under a parent of scale 2 keeps local scale 1 and looks twice as large.
    const Vector3 scale = instance.LocalScale();
    instance.SetParent(parent);
    instance.SetLocalScale(scale);
}

bool HasInstance(const std::shared_ptr<PrefabPool::InstanceData>& record) { return record && record->_instance; }

}  // namespace

SceneObject* PrefabPool::AllocateFromPool(std::optional<Vector3> position, std::optional<Quaternion> rotation,
                                          SceneObject* parent) {
    if (!_isInitialized) {
        Log::Error("{}Not initialized", _pLogTag());
        return nullptr;
    }
    Record record = AllocateInstance();
    if (!record) record = AllocateByPolicy();
    // Activation runs hooks and an event that may destroy the instance, so a record alone does not
    // prove that there is something to lend.
    if (!HasInstance(record)) return nullptr;
    Place(*record->_instance, position, rotation, parent);
    Notify(*record, &IPoolCallbacks::OnAllocatedFromPool);
    return record->_instance;
}

PrefabPool::Record PrefabPool::AllocateInstance() {
    Record record = _instancePool.Allocate();
    if (record && !record->_instance) {
        // Clears every dead record, the one just taken included, so a single second try gets
        // either a live instance or nothing.
        DropDestroyedInstances();
        record = _instancePool.Allocate();
    }
    if (!record) return nullptr;
    if (_usageData) _usageData->_minFreeCount = std::min(_usageData->_minFreeCount, _instancePool.FreeCount());
    SetInstanceStateAllocated(record->_instance);
    return record;
}

PrefabPool::Record PrefabPool::AllocateByPolicy() {
    if (_pCanReuseInstances()) return ReallocateOldestInstance();
    // If growth fails halfway, this request gets null, but the instances already added stay free
    // for later ones.
    return _pCanGrow() && Grow() ? AllocateInstance() : nullptr;
}

PrefabPool::Record PrefabPool::ReallocateOldestInstance() {
    if (!_isInitialized) return nullptr;
    DropDestroyedInstances();
    // The instance is not parked in between: it stays active and goes straight to the allocated
    // state.
    _instancePool.FreeOldest(1);
    return AllocateInstance();
}

void PrefabPool::ReturnToPool(SceneObject* instance) {
    // Holding the shared record keeps it valid even if a callback makes the pool drop it.
    const Record record = GetInstanceData(instance);
    if (!record)
        return Log::Error("{}ReturnToPool: Unexpected instance: {}", LOG_TAG, instance ? instance->Name() : "");
    Notify(*record, &IPoolCallbacks::OnReturnToPool);
    SetInstanceStateFree(record->_instance);
    _instancePool.Free(record);
    if (!record->_instance) DropDestroyedInstances();
}

void PrefabPool::ReturnAllToPool() {
    // Callbacks may return or borrow instances meanwhile; what they borrow stays lent.
    const std::vector<Record> lent(_instancePool.ActiveList().begin(), _instancePool.ActiveList().end());
    // Runs in three passes: all callbacks, then all parking, then all freeing. Since nothing here
    // is freed until the end, a callback that borrows is not handed an instance still waiting its
    // turn. `IsActive` is asked again because a callback may have returned some already.
    for (const Record& record : lent) {
        if (_instancePool.IsActive(record.get())) Notify(*record, &IPoolCallbacks::OnReturnToPool);
    }
    for (const Record& record : lent) {
        if (_instancePool.IsActive(record.get())) SetInstanceStateFree(record->_instance);
    }
    for (const Record& record : lent) _instancePool.Free(record);
    DropDestroyedInstances();
}

void PrefabPool::DestroyInstance(EngineObject* inst) {
    auto* instance = dynamic_cast<SceneObject*>(inst);
    if (inst && !instance) throw ArgumentError(_pLogTag() + "Not a scene object: " + inst->DebugName());
    ReturnToPool(instance);
}

int PrefabPool::_pPoolSize() const { return static_cast<int>(std::ranges::count_if(_instanceDatas, HasInstance)); }

int PrefabPool::_pActiveCount() const {
    return static_cast<int>(std::ranges::count_if(_instancePool.ActiveList(), HasInstance));
}

SceneObject* PrefabPool::_pInstanceContainerTransform() const {
    return _instanceContainerOverride ? _instanceContainerOverride.Get() : &Object();
}

PrefabPool::Record PrefabPool::GetInstanceData(const SceneObject* instance) const {
    if (!instance || !instance->IsAlive()) return nullptr;
    if (!_instanceDataDict) {
        Log::Error("{}GetInstanceData: No instance data dict", LOG_TAG);
        return nullptr;
    }
    const auto found = _instanceDataDict->find(instance->InstanceId());
    return found == _instanceDataDict->end() ? nullptr : found->second;
}

void PrefabPool::SetInstanceStateAllocated(Ref<SceneObject> instance) {
    if (_isEnableDefaultInstanceStateSetting) instance->SetActive(true);
    if (instance) _OnSetInstanceStateAllocated.Raise(instance);
}

void PrefabPool::SetInstanceStateFree(Ref<SceneObject> instance) {
    if (instance && _isEnableDefaultInstanceStateSetting) {
        instance->SetActive(false);
        if (!instance) return;
        SceneObject* container = _pInstanceContainerTransform();
        if (instance->Parent() != container) instance->SetParent(container, false);
        // Only the parent and the local position are reset here. A rotation or scale set by a
        // borrower is still there at the next loan.
        instance->SetLocalPosition({});
    }
    if (instance) _OnSetInstanceStateFree.Raise(instance);
}

void PrefabPool::DropDestroyedInstances() {
    if (std::ranges::all_of(_instanceDatas, HasInstance)) return;
    for (const Record& record : _instanceDatas) {
        // The pool lets go first, while the list still owns the record behind the raw pointer.
        // `_origInstances` is left alone, so growth can still use the template of a record whose
        // instance is dead.
        if (!HasInstance(record)) _instancePool.Remove(record.get());
    }
    std::erase_if(_instanceDatas, std::not_fn(HasInstance));
    if (_instanceDataDict)
        std::erase_if(*_instanceDataDict, [](const auto& entry) { return !HasInstance(entry.second); });
}
