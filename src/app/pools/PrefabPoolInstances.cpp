/*
 * Builds the instances and adds more when the pool runs dry. `Initialize` either makes copies or
 * adopts ready-made ones, has `FinalizeInstanceData` index them, and only then hands them to
 * `_instancePool`. Each copy goes through `CreateInstance` and `SetUpInstance`, which leave it
 * parked or destroy it. Growth takes the same route, going round `_origInstances` for its sources,
 * and enters each new record in the list, the dictionary and the pool.
 */
#include <algorithm>
#include <utility>

#include "app/pools/PrefabPool.h"
#include "engine/core/Log.h"
#include "foundation/extensions/ListExtensions.h"

// The names follow the declared order of the enumerators. `_pCanGrow` relies on that order too:
// whatever comes from `GROW_BY_ONE` on counts as growing.
void Describe(EnumBuilder<PrefabPool::EInstantiateFailedPolicy>& type) {
    type.Values({"FAIL", "USE_OLDEST", "GROW_BY_ONE", "GROW_BY_ORIG", "GROW_DOUBLE"});
}

void PrefabPool::PrefabInfo::Describe(TypeBuilder<PrefabInfo>& type) {
    type.Field("_prefab", &PrefabInfo::_prefab).Field("_count", &PrefabInfo::_count);
}

// `_callbacks` is left out because `_pCallbacks` rebuilds it from `_callbackComponents` on first
// use.
void PrefabPool::InstanceData::Describe(TypeBuilder<InstanceData>& type) {
    type.Field("_instance", &InstanceData::_instance)
        .Field("_prefab", &InstanceData::_prefab)
        .Field("_callbackComponents", &InstanceData::_callbackComponents);
}

// `_instanceDatas` is included so that ready-made instances travel with the template. The
// dictionary and `_origInstances` are not, and `FinalizeInstanceData` derives them again.
void PrefabPool::Describe(TypeBuilder<PrefabPool>& type) {
    type.Field("_initType", &PrefabPool::_initType)
        .Field("_prefabs", &PrefabPool::_prefabs)
        .Field("_instanceName", &PrefabPool::_instanceName)
        .Field("_isShuffleInstances", &PrefabPool::_isShuffleInstances)
        .Field("_isCreateOffline", &PrefabPool::_isCreateOffline)
        .Field("_isEnableDefaultInstanceStateSetting", &PrefabPool::_isEnableDefaultInstanceStateSetting)
        .Field("_instanceContainerOverride", &PrefabPool::_instanceContainerOverride)
        .Field("_onInstantiateFailed", &PrefabPool::_onInstantiateFailed)
        .Field("_isGrowOk", &PrefabPool::_isGrowOk)
        .Field("_isTrackUsage", &PrefabPool::_isTrackUsage)
        .Field("_instanceDatas", &PrefabPool::_instanceDatas);
}

const std::vector<Ref<PrefabPool::IPoolCallbacks>>& PrefabPool::InstanceData::_pCallbacks() {
    // Continues where the cache ends. A component that does not fit still adds a null entry, which
    // keeps the two lists in step and logs the error once rather than at every call.
    for (size_t i = _callbacks.size(); i < _callbackComponents.size(); ++i) {
        const Ref<Component>& component = _callbackComponents[i];
        if (_callbacks.emplace_back(component.As<IPoolCallbacks>())) continue;
        Log::Error("{}InstanceData.CheckCacheCallbacks: Component[{}]: '{}' does not inherit IPoolComponents interface",
                   LOG_TAG, i, component ? component->DebugName() : "");
    }
    return _callbacks;
}

void PrefabPool::InstanceData::_pCallbackComponents(std::vector<Ref<Component>> components) {
    _callbackComponents = std::move(components);
    // Without this, a new list no longer than the old one would leave the old callbacks in use.
    _callbacks.clear();
    _pCallbacks();
}

void PrefabPool::OnCreate() {
    if (_initType == EInitializeType::AWAKE) Initialize();
}

void PrefabPool::OnFirstFrame() {
    if (_initType == EInitializeType::START) Initialize();
}

void PrefabPool::SafeInitialize() {
    if (_initType == EInitializeType::MANUAL) Initialize();
}

void PrefabPool::Initialize() {
    // Set before the work starts, so a callback that calls `Initialize` again returns at once.
    // `_isInitialized` follows only at the end, and until then `AllocateFromPool` refuses.
    if (std::exchange(_hasBegunInitializing, true)) return;
    if (_isCreateOffline) {
        InitOfflineInstances();
    } else {
        CreateInstances();
    }
    for (const Record& record : _instanceDatas) _instancePool.Add(record);
    if (_isTrackUsage) _usageData = UsageData{_instancePool.FreeCount()};
    _isInitialized = true;
}

void PrefabPool::CreateInstances() {
    _instanceDatas.clear();
    for (const PrefabInfo& info : _prefabs) CreateAndAddInstance(info._prefab, info._count);
    if (_isShuffleInstances) ShuffleInstances();
    FinalizeInstanceData();
}

void PrefabPool::CreateAndAddInstance(SceneObject* source, int count) {
    for (int i = 0; source && i < count; ++i) {
        Record record = CreateInstance(*source, true);
        // A failure gives up the remaining copies of this template only; `CreateInstances` goes on
        // with the next.
        if (!record)
            return Log::Warning("{}Failed to instantiate instance from source '{}'", _pLogTag(), source->Name());
        _instanceDatas.push_back(std::move(record));
    }
}

PrefabPool::Record PrefabPool::CreateInstance(SceneObject& source, bool isPrefab) {
    const auto record = std::make_shared<InstanceData>();
    if (isPrefab) record->_prefab = &source;

    // The copy of an inactive template runs no hooks until it is first lent.
    const bool hidesSource = isPrefab && source.IsActiveSelf();
    // Only a template is switched off for the copying. A source that is itself an instance may be
    // lent out, and keeps its state.
    if (hidesSource) source.SetActive(false);
    Log::Guard(this, [&] { record->_instance = &::Instantiate(source, _pInstanceContainerTransform()); });
    if (hidesSource) source.SetActive(true);

    // The copy must exist, be set up without failure and survive its own callbacks; otherwise what
    // is left of it is destroyed.
    if (record->_instance && Log::Guard(this, [&] { SetUpInstance(*record); }) && record->_instance) return record;
    DestroyNow(record->_instance);
    return nullptr;
}

void PrefabPool::SetUpInstance(InstanceData& record) {
    if (!_instanceName.empty()) record._instance->SetName(_instanceName);
    _OnInstanceCreated.Raise(record._instance);
    if (!record._instance) return;

    // Collected after `_OnInstanceCreated`, so that components added by its subscribers are
    // included.
    std::vector<Ref<Component>> components;
    for (Component* component : record._instance->Components()) {
        if (dynamic_cast<IPoolCallbacks*>(component)) components.emplace_back(component);
    }
    record._pCallbackComponents(std::move(components));
    const auto& callbacks = record._pCallbacks();
    for (auto each = callbacks.rbegin(); each != callbacks.rend(); ++each) {
        if (*each) (*each)->OnInstantiated(this);
    }
    // What the instance runs on is made with it, rather than in the frame in which it is first lent.
    if (record._instance) record._instance->Prepare();
    SetInstanceStateFree(record._instance);
}

void PrefabPool::ShuffleInstances() { Extensions::Shuffle(_instanceDatas); }

void PrefabPool::FinalizeInstanceData() {
    // Must come first, since the loop below reads the id of each instance.
    DropDestroyedInstances();
    _origInstances = _instanceDatas;
    _growCloneInstanceIdx = 0;
    // The number is a bucket count: the dictionary starts empty, replacing any earlier one.
    _instanceDataDict.emplace(_instanceDatas.size());
    for (const Record& record : _instanceDatas) _instanceDataDict->emplace(record->_instance->InstanceId(), record);
}

bool PrefabPool::Grow() {
    // Also protects `GrowByOne`, which takes a remainder by this size.
    if (_origInstances.empty()) return false;
    DropDestroyedInstances();
    // The count is taken once, before the first copy, because the pool size it may depend on rises
    // with every pass.
    for (int remaining = GrowthCount(); remaining > 0; --remaining) {
        if (!GrowByOne()) return false;
    }
    if (_usageData) ++_usageData->_growCount;
    if (_usageData && !_isGrowOk) Log::Warning("{}", GrowthText());
    return true;
}

// From 16 instances, `GROW_BY_ORIG` goes to 32 and then 48, `GROW_DOUBLE` to 32 and then 64. If
// all instances have been destroyed, doubling still adds one.
int PrefabPool::GrowthCount() const {
    switch (_onInstantiateFailed) {
        case EInstantiateFailedPolicy::GROW_BY_ORIG: return static_cast<int>(_origInstances.size());
        case EInstantiateFailedPolicy::GROW_DOUBLE: return std::max(_pPoolSize(), 1);
        default: return 1;
    }
}

bool PrefabPool::GrowByOne() {
    const Record original = _origInstances[_growCloneInstanceIdx];
    // Moves on before the attempt, so a source that fails is not the next one tried. The index
    // lasts from one growth to the next: with three originals it runs 0, 1, 2, 0.
    _growCloneInstanceIdx = (_growCloneInstanceIdx + 1) % _origInstances.size();
    // The template is preferred, as an instance may carry changes made by its borrowers.
    SceneObject* source = original->_prefab ? original->_prefab : original->_instance;
    const Record record = source ? CreateInstance(*source, source == original->_prefab) : nullptr;
    if (!record) {
        Log::Warning("{}Failed to instantiate source '{}'", _pLogTag(), source ? source->Name() : "");
        return false;
    }
    _instanceDatas.push_back(record);
    _instanceDataDict->emplace(record->_instance->InstanceId(), record);
    _instancePool.Add(record);
    return true;
}

std::string PrefabPool::GrowthText() const {
    return fmt::format("{}- Has grown {} times; currSize={}, origSize={}", _pLogTag(), _usageData->_growCount,
                       _pPoolSize(), _origInstances.size());
}

void PrefabPool::ReportUsage() const {
    if (!_usageData) return;
    // Growth is judged by live instances against the starting number. Without it, the lowest free
    // count decides: 0 means that all were lent at once, 3 that three were never needed.
    if (std::ssize(_origInstances) < _pPoolSize()) return Log::Info("{}", GrowthText());
    if (_usageData->_minFreeCount <= 0) return Log::Info("{}- Has Used ALL Allocations, Consider Raising", _pLogTag());
    Log::Info("{}- Has NOT Used Some Allocations: {}", _pLogTag(), _usageData->_minFreeCount);
}

bool PrefabPool::OfflineCreateInstances() {
    if (!CheckOfflineAllowed("create")) return false;
    CreateInstances();
    return true;
}

bool PrefabPool::OfflineDestroyInstances() {
    if (!CheckOfflineAllowed("destroy")) return false;
    // The list is emptied before the first object goes, so code run by the destruction finds no
    // half-destroyed entries.
    for (const Record& record : std::exchange(_instanceDatas, {})) {
        if (record) DestroyNow(record->_instance);
    }
    _instanceDataDict.reset();
    return true;
}

bool PrefabPool::CheckOfflineAllowed(std::string_view operation) const {
    const bool isPlaying = !Object().IsTemplate();
    if (!isPlaying && _isCreateOffline) return true;
    Log::Error("{}Offline {} not allowed {}", _pLogTag(), operation, isPlaying ? "when playing" : "by settings");
    return false;
}
