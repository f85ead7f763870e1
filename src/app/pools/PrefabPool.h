#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/pools/GenericObjectPool.h"
#include "app/pools/IObjectInstantiator.h"
#include "app/startup/InitialisationState.h"
#include "engine/scene/SceneObject.h"

/// Makes copies of templates ahead of time, parks them inactive, lends them out and takes them back, without
/// allocating. An instance that someone destroys leaves the pool.
class PrefabPool : public Component, public IObjectInstantiator {
public:
    /// Called on the components of an instance's own object, the last component first.
    class IPoolCallbacks {
    public:
        virtual ~IPoolCallbacks() = default;

        /// The instance has never been active at this point, so its `OnCreate` is yet to come.
        virtual void OnInstantiated(PrefabPool* pool) = 0;
        /// After the instance has been activated and then placed.
        virtual void OnAllocatedFromPool() = 0;
        /// Not called when `USE_OLDEST` takes an instance back.
        virtual void OnReturnToPool() = 0;
    };

    /// What a request does when no instance is free.
    enum class EInstantiateFailedPolicy { FAIL, USE_OLDEST, GROW_BY_ONE, GROW_BY_ORIG, GROW_DOUBLE };

    struct PrefabInfo {
        static void Describe(TypeBuilder<PrefabInfo>& type);

        Ref<SceneObject> _prefab;
        int _count = 0;
    };

    struct InstanceData : KorviEngine::IObjectPoolFFItem<InstanceData> {
        static void Describe(TypeBuilder<InstanceData>& type);

        const std::vector<Ref<IPoolCallbacks>>& _pCallbacks();
        void _pCallbackComponents(std::vector<Ref<Component>> components);

        Ref<SceneObject> _instance;
        /// Null for the copy of another instance.
        Ref<SceneObject> _prefab;

    private:
        std::vector<Ref<Component>> _callbackComponents;
        std::vector<Ref<IPoolCallbacks>> _callbacks;
    };

    static constexpr const char* LOG_TAG = "[PrefabPool] ";

    static void Describe(TypeBuilder<PrefabPool>& type);

    /// Makes the instances, once, whatever `_initType` says.
    void Initialize();
    /// `Initialize`, but only for a `MANUAL` pool.
    void SafeInitialize();

    /// Null when nothing can be lent. The position and rotation are in world space.
    SceneObject* AllocateFromPool(std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {},
                                  SceneObject* parent = nullptr);
    SceneObject* Instantiate() { return AllocateFromPool(); }
    SceneObject* Instantiate(Vector3 position, Quaternion rotation) { return AllocateFromPool(position, rotation); }
    /// Lends the oldest lent instance anew, with no placement and no callbacks.
    std::shared_ptr<InstanceData> ReallocateOldestInstance();

    void ReturnToPool(SceneObject* instance);
    void ReturnAllToPool();
    /// These two only return: nothing is destroyed.
    void Destroy(SceneObject* instance) { ReturnToPool(instance); }
    void DestroyAllInstances() { ReturnAllToPool(); }

    EngineObject* CreateInstance() override { return AllocateFromPool(); }
    void DestroyInstance(EngineObject* inst) override;
    bool _pCanReuseInstances() const override { return _onInstantiateFailed == EInstantiateFailedPolicy::USE_OLDEST; }

    /// For a pool with `_isCreateOffline` in a template: its copies then come with their instances ready made.
    bool OfflineCreateInstances();
    bool OfflineDestroyInstances();
    void InitOfflineInstances() { FinalizeInstanceData(); }
    void FinalizeInstanceData();
    /// Changes the order of lending only before `Initialize`.
    void ShuffleInstances();
    void ReportUsage() const;

    std::string _pLogTag() const { return "[PrefabPool:" + Name() + "] "; }
    bool _pIsInitialised() const { return _isInitialized; }
    int _pPoolSize() const;
    int _pActiveCount() const;
    bool _pCanGrow() const { return _onInstantiateFailed >= EInstantiateFailedPolicy::GROW_BY_ONE; }
    SceneObject* _pInstanceContainerTransform() const;

    EInitializeType _initType = EInitializeType::MANUAL;
    std::vector<PrefabInfo> _prefabs;
    /// Left empty, instances keep their template's name.
    std::string _instanceName;
    bool _isShuffleInstances = false;
    bool _isCreateOffline = false;
    /// When off, the pool neither activates nor parks instances, and leaves that to the two state events' subscribers.
    bool _isEnableDefaultInstanceStateSetting = true;
    Ref<SceneObject> _instanceContainerOverride;
    EInstantiateFailedPolicy _onInstantiateFailed = EInstantiateFailedPolicy::FAIL;
    /// Silences the warning that a pool which tracks its usage gives when it grows.
    bool _isGrowOk = false;
    bool _isTrackUsage = false;

    Event<SceneObject*> _OnSetInstanceStateAllocated;
    Event<SceneObject*> _OnSetInstanceStateFree;
    Event<SceneObject*> _OnInstanceCreated;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    using Record = std::shared_ptr<InstanceData>;

    struct UsageData {
        int _minFreeCount = 0;
        int _growCount = 0;
    };

    void CreateInstances();
    void CreateAndAddInstance(SceneObject* source, int count);
    Record CreateInstance(SceneObject& source, bool isPrefab);
    void SetUpInstance(InstanceData& record);
    bool CheckOfflineAllowed(std::string_view operation) const;

    Record AllocateInstance();
    Record AllocateByPolicy();
    bool Grow();
    bool GrowByOne();
    int GrowthCount() const;
    std::string GrowthText() const;

    Record GetInstanceData(const SceneObject* instance) const;
    void SetInstanceStateAllocated(Ref<SceneObject> instance);
    void SetInstanceStateFree(Ref<SceneObject> instance);
    void DropDestroyedInstances();

    std::vector<Record> _instanceDatas;
    std::optional<std::unordered_map<int, Record>> _instanceDataDict;
    /// The records that the pool began with, whose sources growth copies in turn.
    std::vector<Record> _origInstances;
    size_t _growCloneInstanceIdx = 0;
    bool _hasBegunInitializing = false;
    bool _isInitialized = false;
    KorviEngine::ObjectPoolFF<InstanceData> _instancePool{0, nullptr};
    std::optional<UsageData> _usageData;
};

void Describe(EnumBuilder<PrefabPool::EInstantiateFailedPolicy>& type);
