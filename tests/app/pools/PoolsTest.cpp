/*
 * Covers the generic `ObjectPool`, the `PrefabPool` with its growth policies, the pool that makes
 * itself on demand, and the hub that picks a pool by kind. Instances carry a `PoolSpy`, which
 * writes the pool's callbacks into one trace, so tests can check order as well as counts.
 * Templates are written as content before a pool is set up, and `Lend` turns a series of loans
 * into a short string, with "-" for a refused one.
 */
#include "app/AppTest.h"
#include "app/pools/ObjectPool.h"
#include "app/pools/OnDemandPrefabPool.h"
#include "engine/core/Time.h"
#include "support/HeapAllocations.h"

// Notes the pool's callbacks next to the component's own creation, so their order can be compared.
class PoolSpy : public Component, public PrefabPool::IPoolCallbacks {
public:
    void OnInstantiated(PrefabPool*) override { trace.push_back("made"); }
    // Takes the position during the callback, which proves that the instance was placed before it
    // was told.
    void OnAllocatedFromPool() override { trace.push_back(fmt::format("lent at {}", Object().Position().x)); }
    void OnReturnToPool() override {
        trace.push_back("returned");
        // Lets a test step in while the pool is still returning the instance, for example by
        // destroying it.
        if (onReturn) onReturn();
    }

    static inline Trace trace;
    std::function<void()> onReturn;

private:
    void OnCreate() override { trace.push_back("created"); }
};

// The subclass only names its template; making the pool and sizing it come from the base.
class SpyPool : public OnDemandPrefabPool<SpyPool, PoolSpy> {
    SceneObject* _pPrefab() override { return &Content::Load<SceneObject>("templates/A"); }
};

namespace {

using enum PrefabPool::EInstantiateFailedPolicy;

struct PlainItem {
    char name;
};

struct LinkedItem : KorviEngine::IObjectPoolFFItem<LinkedItem> {
    char name;
};

template <class Item>
class GenericObjectPoolTest : public testing::Test {};
using ItemTypes = testing::Types<PlainItem, LinkedItem>;
// Runs the same test on a plain item and on one with the pool's own item base, which must behave
// alike.
TYPED_TEST_SUITE(GenericObjectPoolTest, ItemTypes);

TYPED_TEST(GenericObjectPoolTest, LendsTheLongestRestedAndReleasesTheNewest) {
    char next = 'a';
    std::string released;
    const auto make = [&] {
        auto item = std::make_shared<TypeParam>();
        item->name = next++;
        return item;
    };
    KorviEngine::ObjectPool<TypeParam> pool(4, make, [&](const auto& item) { released += item->name; });
    // Lends a, b and c in turn, leaving d as the only one at rest.
    const auto a = pool.Allocate(), b = pool.Allocate(), c = pool.Allocate();
    pool.Free(b);
    // The oldest loan is a, so the resting order becomes d, b, a.
    pool.FreeOldest(1);
    // A second return of b is ignored; otherwise four would be counted and b could be lent twice.
    pool.Free(b);
    EXPECT_EQ(pool.FreeCount(), 3);

    std::string lent;
    while (const auto item = pool.Allocate()) lent += item->name;
    // Lent in the order in which they came to rest.
    EXPECT_EQ(lent, "dba");

    // Of the loans c, d, b, a this returns c and then d.
    pool.FreeSome([](const auto& item) { return item->name >= 'c'; });
    // Releases resting items from the newest back, d before c. With a and b still lent, two
    // remain, which is above the new size.
    pool.SetSize(1);
    // Still over the size of 1, so a is released rather than kept for reuse; b is the one left
    // active.
    pool.Free(a);
    EXPECT_EQ(released, "dca");
    EXPECT_EQ(pool.ActiveCount(), 1);
}

class PrefabPoolTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Types::Register<PoolSpy>();
        WriteContent("templates/A.json", R"({"components": {"PoolSpy": {}}})");
        WriteContent("templates/B.json", R"({"components": {"ObjectPoolItem": {"_lifeTime": 1}}})");
    }

    // Fills in the settings first, since `Initialize` makes the instances from them.
    PrefabPool& MakePool(PrefabPool::EInstantiateFailedPolicy policy, int countA, int countB = 0) {
        auto& pool = Make<PrefabPool>("Pool");
        pool._prefabs = {{&Content::Load<SceneObject>("templates/A"), countA},
                         {&Content::Load<SceneObject>("templates/B"), countB}};
        pool._onInstantiateFailed = policy;
        pool._isTrackUsage = true;
        pool.Initialize();
        return pool;
    }

    static std::string Lend(PrefabPool& pool, int count) {
        std::string names;
        for (int i = 0; i < count; ++i) {
            const SceneObject* instance = pool.AllocateFromPool();
            names += instance ? instance->Name() : "-";
        }
        return names;
    }
};

TEST_F(PrefabPoolTest, LendsPlacedInstancesAndParksThemAgain) {
    PrefabPool& pool = MakePool(FAIL, 1);
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetLocalScale({2, 2, 2});
    // The parent's scale of 2 must not alter the copy's local scale, and the x of 4 shows up in
    // the trace.
    SceneObject* instance = pool.AllocateFromPool(Vector3(4, 0, 0), {}, &parent);
    EXPECT_TRUE(instance->IsActiveInHierarchy());
    EXPECT_EQ(instance->LocalScale(), Vector3::One());
    EXPECT_EQ(pool.AllocateFromPool(), nullptr);

    pool.ReturnToPool(instance);
    EXPECT_FALSE(instance->IsActiveSelf());
    EXPECT_EQ(instance->Parent(), &pool.Object());
    // `OnInstantiated` comes before the component's own `OnCreate`, and both before the loan is
    // announced.
    EXPECT_EQ(PoolSpy::trace, (Trace{"made", "created", "lent at 4", "returned"}));

    // Returning a parked instance again is silently ignored, while an object of another origin is
    // reported. The pool then still lends exactly one.
    pool.ReturnToPool(instance);
    pool.ReturnToPool(&parent);
    EXPECT_TRUE(_log.TakeError("[PrefabPool] ReturnToPool: Unexpected instance: Parent"));
    EXPECT_EQ(Lend(pool, 2), "A-");
}

TEST_F(PrefabPoolTest, AnExhaustedPoolFollowsItsPolicy) {
    // Seven loans from two A and one B. Growing by one ends at 3 + 4 = 7, by the original count at
    // 3 + 3 + 3 = 9, and doubling goes 3, 6, 12. The pattern AAB holds through growth, and also
    // through reuse of the oldest.
    const std::tuple<PrefabPool::EInstantiateFailedPolicy, const char*, int> cases[] = {
        {FAIL, "AAB----", 3},         {USE_OLDEST, "AABAABA", 3},   {GROW_BY_ONE, "AABAABA", 7},
        {GROW_BY_ORIG, "AABAABA", 9}, {GROW_DOUBLE, "AABAABA", 12},
    };
    for (const auto& [policy, names, size] : cases) {
        PrefabPool& pool = MakePool(policy, 2, 1);
        EXPECT_EQ(Lend(pool, 7), names);
        EXPECT_EQ(pool._pPoolSize(), size);
        // With no instances to begin with, no policy makes one.
        EXPECT_EQ(Lend(MakePool(policy, 0), 1), "-");
    }
    // Reusing the oldest loan moves it on directly, without telling it that it was returned.
    EXPECT_EQ(std::ranges::count(PoolSpy::trace, "returned"), 0);
    EXPECT_TRUE(_log.Take(LogKind::Warning, "[PrefabPool:Pool] - Has grown 2 times; currSize=12, origSize=3"));
}

TEST_F(PrefabPoolTest, DestroyedInstancesLeaveThePool) {
    PrefabPool& pool = MakePool(GROW_BY_ONE, 3);
    // Three ways to lose an instance: while lent, during its own return callback, and while
    // parked. Each must lower the size, from 3 down to 0.
    DestroyNow(pool.AllocateFromPool());
    SceneObject* doomed = pool.AllocateFromPool();
    doomed->GetComponent<PoolSpy>()->onReturn = [doomed] { DestroyNow(doomed); };
    pool.ReturnAllToPool();
    DestroyNow(&pool.Object().Child(0));
    Step();
    EXPECT_EQ(pool._pPoolSize(), 0);

    // The emptied pool can grow again, one instance per loan, unlike a pool that was set up with a
    // count of 0.
    EXPECT_NE(pool.AllocateFromPool(), pool.AllocateFromPool());
    EXPECT_EQ(pool._pActiveCount(), 2);
    EXPECT_EQ(pool._pPoolSize(), 2);
}

TEST_F(PrefabPoolTest, AGrowthThatFailsHalfwayKeepsWhatItMade) {
    PrefabPool& pool = MakePool(GROW_DOUBLE, 2);
    int made = 0;
    // Subscribed after the set-up, so `made` counts only copies from growth, and the second of
    // these is destroyed.
    pool._OnInstanceCreated.Subscribe([&](SceneObject* copy) {
        if (++made == 2) DestroyNow(copy);
    });
    // The third loan fails although one new copy survives; the fourth gets that copy. The fifth
    // doubles 3 to 6, so four are active.
    EXPECT_EQ(Lend(pool, 5), "AA-AA");
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Failed to instantiate source 'A'"));
    EXPECT_EQ(pool._pActiveCount(), 4);
    EXPECT_EQ(pool._pPoolSize(), 6);
}

TEST_F(PrefabPoolTest, WithoutTheDefaultStateSettingOnlyTheEventsShowAndHideInstances) {
    auto& pool = Make<PrefabPool>("Pool");
    pool._prefabs = {{&Content::Load<SceneObject>("templates/A"), 2}};
    // The pool then neither shows nor hides instances and does not reset their position; that is
    // left to the two events.
    pool._isEnableDefaultInstanceStateSetting = false;
    pool._isTrackUsage = true;
    Trace events;
    pool._OnSetInstanceStateAllocated.Subscribe([&](SceneObject*) { events.push_back("lent"); });
    pool._OnSetInstanceStateFree.Subscribe([&](SceneObject*) { events.push_back("free"); });
    pool.Initialize();

    SceneObject* instance = pool.AllocateFromPool();
    EXPECT_FALSE(instance->IsActiveSelf());
    instance->SetLocalPosition({1, 2, 3});
    pool.ReturnToPool(instance);
    EXPECT_EQ(instance->LocalPosition(), Vector3(1, 2, 3));
    // Two instances are set free at the start, before the one loan and its return.
    EXPECT_EQ(events, (Trace{"free", "free", "lent", "free"}));

    pool.ReportUsage();
    // Only one of the two was ever lent, which leaves one unused.
    EXPECT_TRUE(_log.Take(LogKind::Info, "[PrefabPool:Pool] - Has NOT Used Some Allocations: 1"));
}

TEST_F(PrefabPoolTest, InstancesMadeAheadInATemplateComeWithItsCopies) {
    WriteContent("templates/Pool.json",
                 R"({"components": {"PrefabPool": {"_initType": "AWAKE", "_isCreateOffline": true,
        "_prefabs": [{"_prefab": "templates/B", "_count": 2}]}}})");
    auto& original = Content::Load<PrefabPool>("templates/Pool");
    // The instances become children of the template, so copying the template copies them along
    // with the pool.
    ASSERT_TRUE(original.OfflineCreateInstances());
    PrefabPool& pool = Instantiate(original);
    EXPECT_EQ(Lend(pool, 3), "BB-");
    // Longer than the lifetime of 1 s in template B, after which the instances return by
    // themselves.
    StepSeconds(1.1f);
    EXPECT_EQ(pool._pActiveCount(), 0);
    EXPECT_FALSE(pool.OfflineDestroyInstances());
    EXPECT_TRUE(_log.TakeError("Offline destroy not allowed when playing"));
}

TEST_F(PrefabPoolTest, AnAnimatedRigLentAndShownForTheFirstTimeMakesNoHeapAllocationAndStillPosesAtOnce) {
    WriteContent("clips/Walk.json", R"({"loop": true, "length": 1, "tracks": {"Hips/Leg": {"rotation": [30, 0, 0]}}})");
    WriteContent("templates/Walker.json", R"({"components": {"Animator": {"_controller": {
        "hips": "Hips", "floats": ["Speed"], "layers": [{"clip": "clips/Walk"}, {"clip": "clips/Walk", "mask": ["Leg"]}]}}},
        "children": [{"name": "Hips", "components": {"RigidBody": {"_isKinematic": true}}, "children": [
            {"name": "Leg", "children": [{"name": "Foot"}]}, {"name": "Spine"}]}]})");
    auto& pool = Make<PrefabPool>("Pool");
    pool._prefabs = {{&Content::Load<SceneObject>("templates/Walker"), 2}};
    pool.Initialize();
    // Warms up with the first of the two instances, so that one-time allocations are over before
    // the count starts.
    pool.AllocateFromPool();
    Step(2);

    const uint64_t before = HeapAllocations();
    // The second instance has not been shown before, so the count covers its loan and its first
    // frame.
    SceneObject& fresh = *pool.AllocateFromPool();
    Step();
    EXPECT_EQ(HeapAllocations() - before, 0u);
    // One step has to be enough for the clip's 30 degrees to reach the leg.
    EXPECT_NEAR(fresh.FindDescendant("Leg")->LocalEulerAngles().x, 30, 0.01f);
}

TEST_F(PrefabPoolTest, AnOnDemandPoolMakesItselfAndDoubles) {
    PoolSpy* last = nullptr;
    // One more than 16, so the doubling pool has to reach 32. Giving one back lowers the active
    // count to 16 but not the size.
    for (int i = 0; i < 17; ++i) last = SpyPool::_pInstance()->InstantiateTyped();
    EXPECT_EQ(last->Name(), "A (Clone)");
    SpyPool::_pInstance()->Destroy(last);
    EXPECT_EQ(SpyPool::_pInstance()->_pActiveCount(), 16);
    EXPECT_EQ(SpyPool::_pInstance()->_pPoolSize(), 32);
}

TEST_F(PrefabPoolTest, TheHubServesByKindFromStartUpOnAndSkipsDestroyedPools) {
    using enum ObjectPool::ePoolType;
    // `BULLET` has two pools, one of which is destroyed later, and `CASH` has none.
    LoadScene(R"([{"name": "Hub", "components": {
        "ObjectPool": {"_poolData": [["EXPLOSION", "./Gone"], ["BULLET", "./Bullets"], ["BULLET", "./Gone"]]},
        "InitialisationProxy": {"_targetScript": ".:ObjectPool"}}, "children": [
        {"name": "Gone", "components": {"PrefabPool": {"_prefabs": [["templates/A", 1]]}}},
        {"name": "Bullets", "components": {"PrefabPool": {"_prefabs": [["templates/B", 1]]}}}]}])");
    ObjectPool& hub = *ObjectPool::_pInstance();
    // Nothing can be lent until the start-up step has initialised the hub.
    EXPECT_EQ(hub.AllocateFromPool(BULLET), nullptr);
    Step();
    EXPECT_EQ(hub.AllocateFromPool(CASH), nullptr);

    const SceneObject* bullet = hub.AllocateFromPool(BULLET);
    // Just short of the lifetime of 1 s, so the return that follows is due to the hub.
    StepSeconds(0.9f);
    DestroyNow(hub.Object().FindChild("Gone"));
    hub.ReturnAllPools();
    EXPECT_FALSE(bullet->IsActiveSelf());

    // The same instance is lent again and its age starts over: 0.9 s more would otherwise have
    // ended it. Frozen time does not count, and 0.2 s further on 1.1 s have passed, so it goes
    // back.
    EXPECT_EQ(hub.AllocateFromPool(BULLET), bullet);
    StepSeconds(0.9f);
    Time::SetScale(0);
    StepSeconds(1);
    EXPECT_TRUE(bullet->IsActiveSelf());
    Time::SetScale(1);
    StepSeconds(0.2f);
    EXPECT_FALSE(bullet->IsActiveSelf());
}

}  // namespace
