/*
 * Borrows scene objects from a prefab pool and tracks them as instances of one component class.
 * CreateInstance lists the object together with its lender and then runs the creation hooks;
 * DestroyInstance runs the leaving hooks, unlists the object and gives it back to that same
 * lender. Switching objects on and off hangs on the pool's events, to which initialisation
 * subscribes. The init type decides which engine or start-up call performs that initialisation.
 * Hooks may create and destroy further instances, which explains the copies and repeated searches.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "app/pools/PrefabPool.h"
#include "app/startup/InitialisationProxy.h"
#include "engine/core/Log.h"

// Lets an instance ask for its own destruction without knowing the type of its manager.
template <class ObjectT>
class IObjectDestroyer {
public:
    virtual ~IObjectDestroyer() = default;

    virtual void DestroyObject(ObjectT* obj) = 0;
};

namespace KorviEngine {

/// The base of a manager that takes objects of one component class from a pool and keeps them in order of creation.
template <class InstanceT>
class InstanceManager : public Component, public IObjectDestroyer<InstanceT>, public InitialisationProxy::ITarget {
public:
    /// What `InstanceT` implements.
    class IInstance {
    public:
        virtual ~IInstance() = default;

        /// Null once the object has left its manager.
        virtual void _pInstanceDestroyer(IObjectDestroyer<InstanceT>* destroyer) = 0;
        // Called after the manager's own hook, with the destroyer already set.
        virtual void OnInstanceCreated() = 0;
        // Called before the manager's own hook, while the destroyer is still set and the instance
        // still listed.
        virtual void OnDestroyInstance() = 0;
    };

    static constexpr char LOG_TAG[] = "[InstanceManager] ";

    static void Describe(TypeBuilder<InstanceManager>& type) {
        type.Field("_initType", &InstanceManager::_initType).Field("_prefabPool", &InstanceManager::_prefabPool);
    }

    /// A copy, oldest first, so that a walk may create and destroy.
    std::vector<Ref<InstanceT>> _pInstances() const {
        std::vector<Ref<InstanceT>> instances;
        for (const Loan& loan : _activeList) {
            // A reference that has gone null stays in the list until the next CreateInstance, so
            // it is skipped here.
            if (loan.instance) instances.push_back(loan.instance);
        }
        return instances;
    }
    std::vector<Ref<InstanceT>> _pInstanceList() const { return _pInstances(); }

    /// For a `MANUAL` manager.
    void Initialize() {
        if (_initType == EInitializeType::MANUAL) return _Initialize();
        // The other types initialise from OnCreate, OnFirstFrame or OnStartInitialising, so a call
        // here changes nothing for them.
        Log::Error("{}Initialize: Unexpected init type: {}", LOG_TAG, EnumName(_initType));
    }

    void SetPrefabPool(PrefabPool* newPrefabPool) {
        // The new pool is stored in every case. Before initialisation that is enough, since
        // _Initialize will set it up; afterwards a changed pool needs its subscriptions made here.
        if (std::exchange(_prefabPool, newPrefabPool) == newPrefabPool || !_isInitialized) return;
        Log::Warning("{}SetPrefabPool: Reinitializing prefab pool", LOG_TAG);
        InitPrefabPool();
    }

    /// Null when the pool lends nothing.
    InstanceT* CreateInstance() {
        InstanceT* inst = AllocateInstance();
        if (!inst) return nullptr;
        // A pool that reuses its oldest instance lends one that is listed already.
        std::erase_if(_activeList, [inst](const Loan& loan) { return !loan.instance || loan.instance == inst; });
        // The lender is kept with the loan, because SetPrefabPool may have replaced the current
        // pool by the time the object goes back.
        _activeList.push_back({inst, _prefabPool});
        // Set before either hook, so that the instance can ask for its destruction from within
        // them.
        AsInstance(inst)._pInstanceDestroyer(this);
        OnInstanceCreated(inst);
        AsInstance(inst).OnInstanceCreated();
        return inst;
    }

    /// Ignores an object that is not live in this manager.
    void DestroyInstance(InstanceT* inst) {
        const auto found = std::ranges::find(_activeList, inst, [](const Loan& loan) { return loan.instance.Get(); });
        // A null argument is refused separately, as it would match a loan whose reference has gone
        // null. Setting isLeaving turns a second request from inside the hooks into a no-op.
        if (!inst || found == _activeList.end() || std::exchange(found->isLeaving, true)) return;
        // Copied now, because the hooks may change the list and leave the iterator invalid. For
        // the same reason the loan is searched for again below.
        const Ref<PrefabPool> lender = found->lender;
        AsInstance(inst).OnDestroyInstance();
        OnDestroyInstance(inst);
        std::erase_if(_activeList, [inst](const Loan& loan) { return loan.instance == inst; });
        AsInstance(inst)._pInstanceDestroyer(nullptr);
        // Comes last, when the instance is off the list and has no destroyer, because the pool may
        // lend it again from here on.
        FreeInstance(inst, lender);
    }

    void DestroyAllInstances() {
        // Instances that a hook creates during this walk are not in the copy and stay live.
        for (InstanceT* inst : _pInstances()) DestroyInstance(inst);
    }

    void DestroyObject(InstanceT* inst) override { DestroyInstance(inst); }

    void OnStartInitialising() override {
        _pInitialisationState(InitialisationState::INITIALISING);
        if (_initType == EInitializeType::INIT_FACADE) _Initialize();
        // Reported for every init type, so the start-up job also completes for a manager that
        // initialises at another time.
        _pInitialisationState(InitialisationState::FINISHED);
    }

protected:
    void OnCreate() override {
        if (_initType == EInitializeType::AWAKE) _Initialize();
    }
    void OnFirstFrame() override {
        if (_initType == EInitializeType::START) _Initialize();
    }

    // Runs before the pool is set up, so an override can still choose one with SetPrefabPool.
    // OnManagerInitialized runs once the pool is ready to lend.
    virtual void OnInitializeManager() {}
    virtual void OnManagerInitialized() {}
    virtual void OnInstanceCreated(InstanceT*) {}
    virtual void OnDestroyInstance(InstanceT*) {}
    // Reached through the pool's event and not called by CreateInstance, so an override takes
    // effect only once InitPrefabPool has subscribed.
    virtual void OnSetInstanceStateAllocated(InstanceT* inst) { inst->Object().SetActive(true); }
    virtual void OnSetInstanceStateFree(InstanceT* inst) { inst->Object().SetActive(false); }

    void _Initialize() {
        if (_isInitialized) Log::Warning("{}_Initialize: Reinitializing", LOG_TAG);
        OnInitializeManager();
        InitPrefabPool();
        // Set after the pool is ready, so that on a first run SetPrefabPool called from
        // OnInitializeManager only stores the pool and does not initialise it a second time.
        _isInitialized = true;
        OnManagerInitialized();
    }

    /// An earlier pool stays subscribed, as its instances may still be out.
    void InitPrefabPool() {
        if (!_prefabPool) return;
        // Subscribed before SafeInitialize, so the handlers are in place for whatever the pool
        // raises while it sets up.
        Forward(_prefabPool->_OnSetInstanceStateAllocated, &InstanceManager::OnSetInstanceStateAllocated);
        Forward(_prefabPool->_OnSetInstanceStateFree, &InstanceManager::OnSetInstanceStateFree);
        _prefabPool->SafeInitialize();
    }

    InstanceT* AllocateInstance() {
        SceneObject* lent = _prefabPool ? _prefabPool->AllocateFromPool() : nullptr;
        InstanceT* inst = lent ? lent->GetComponent<InstanceT>() : nullptr;
        // An object without the wanted component goes straight back, or it would stay lent with no
        // loan to return it. The caller sees null, as with an empty pool.
        if (lent && !inst) _prefabPool->ReturnToPool(lent);
        return inst;
    }

    static void FreeInstance(InstanceT* inst, PrefabPool* lender) {
        // Either side may have been destroyed while the object was out, and then there is nothing
        // to give back.
        if (lender && inst->IsAlive()) lender->ReturnToPool(&inst->Object());
    }

    EInitializeType _initType = EInitializeType::AWAKE;
    Ref<PrefabPool> _prefabPool;
    bool _isInitialized = false;

private:
    // One object that is out. isLeaving is true from the start of DestroyInstance until the loan
    // is erased.
    struct Loan {
        Ref<InstanceT> instance;
        Ref<PrefabPool> lender;
        bool isLeaving = false;
    };

    // The conversion compiles only if InstanceT derives from IInstance, and so enforces that
    // requirement.
    static IInstance& AsInstance(InstanceT* inst) { return *inst; }

    // The member pointer calls virtually, so naming the base handler still reaches an override.
    // Objects without an InstanceT are passed over.
    void Forward(Event<SceneObject*>& event, void (InstanceManager::*handler)(InstanceT*)) {
        event.Subscribe(this, [this, handler](SceneObject* object) {
            if (InstanceT* inst = object ? object->GetComponent<InstanceT>() : nullptr) (this->*handler)(inst);
        });
    }

    std::vector<Loan> _activeList;
};

/// An instance manager of which each class has one. A second destroys its own object.
template <class SingletonT, class InstanceT>
class InstanceManagerT : public InstanceManager<InstanceT> {
public:
    static SingletonT* _pInstance() { return _sInstance; }

protected:
    void OnCreate() override {
        // A duplicate skips the base OnCreate, so one of type AWAKE does not initialise before it
        // goes.
        if (_sInstance) return Destroy(&this->Object());
        _sInstance = static_cast<SingletonT*>(this);
        InstanceManager<InstanceT>::OnCreate();
    }

    void OnDestroy() override {
        // The comparison keeps the registered instance in place when a duplicate is destroyed.
        if (_sInstance == this) _sInstance = nullptr;
    }

private:
    static inline Ref<SingletonT> _sInstance;
};

}  // namespace KorviEngine
