/*
 * Tests the layers that use a pool or a template: the instance manager, the object spawner, named
 * scene references and settings read from resources. `Crow` plays both the managed instance and
 * the spawned object, and writes its callbacks to `gTrace`. Pools are described as scene JSON with
 * a chosen policy, which decides whether a third request fails or reuses an object.
 */
#include <gmock/gmock.h>

#include "app/AppTest.h"
#include "app/pools/InstanceManager.h"
#include "app/pools/ObjectSpawner.h"
#include "app/pools/SceneObjectReference.h"
#include "app/startup/ResourceLoadedSettings.h"
#include "engine/scene/Scenes.h"

namespace {

using KorviEngine::ObjectSpawner;
using testing::ElementsAre;

Trace gTrace;

// Keeps the destroyer and the spawner it is handed, so that a request to end it can go back to
// whoever made it.
class Crow : public Component,
             public KorviEngine::InstanceManager<Crow>::IInstance,
             public ObjectSpawner::ISpawnObject {
public:
    void _pInstanceDestroyer(IObjectDestroyer<Crow>* destroyer) override { _destroyer = destroyer; }
    void OnInstanceCreated() override { gTrace.push_back("created"); }
    void OnDestroyInstance() override { _destroyer->DestroyObject(this); }

    SceneObject* _pGameObject() const override { return &Object(); }
    ObjectSpawner* _pSpawner() const override { return _spawner; }
    void _pSpawner(ObjectSpawner* spawner) override { _spawner = spawner; }
    void OnSpawned() override { gTrace.push_back("spawned"); }
    void OnDespawn() override { gTrace.push_back("despawn"); }

    IObjectDestroyer<Crow>* _destroyer = nullptr;
    // A `Ref` tests false once its object is destroyed, which a plain pointer would not show.
    Ref<ObjectSpawner> _spawner;
};

class Flock : public KorviEngine::InstanceManagerT<Flock, Crow> {};

class Volume : public KorviEngine::ResourceLoadedSettings<Volume, int> {};

class SpawningTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Types::Register<Crow, Flock, Volume>();
        WriteContent("templates/Crow.json", R"({"components": {"Crow": {}}})");
    }

    static std::string Pool(const char* policy) {
        // The doubled braces are `fmt` escapes for single ones; only the last pair takes the
        // policy.
        return fmt::format(
            R"("PrefabPool": {{"_prefabs": [["templates/Crow", 2]], "_initType": "AWAKE", "_onInstantiateFailed": "{}"}})",
            policy);
    }
};

TEST_F(SpawningTest, AManagerReturnsEachInstanceOnceAndToThePoolThatLentIt) {
    auto* first =
        Spawn("{\"components\": {" + Pool("FAIL") + R"(, "Flock": {"_prefabPool": "."}}})").GetComponent<PrefabPool>();
    auto* second = Spawn("{\"components\": {" + Pool("FAIL") + "}}").GetComponent<PrefabPool>();
    Flock& flock = *Flock::_pInstance();
    Crow *a = flock.CreateInstance(), *b = flock.CreateInstance();
    EXPECT_EQ(flock.CreateInstance(), nullptr);
    // Later instances come from the second pool, but a must still go back to the first.
    flock.SetPrefabPool(second);
    Crow* c = flock.CreateInstance();

    flock.DestroyInstance(b);
    // Ignored, as b is no longer managed; the first pool keeps a as its one loan.
    flock.DestroyInstance(b);
    EXPECT_THAT(flock._pInstances(), ElementsAre(a, c));
    EXPECT_EQ(first->_pActiveCount(), 1);
    flock.DestroyAllInstances();
    EXPECT_EQ(first->_pActiveCount() + second->_pActiveCount(), 0);

    // A second manager is removed by the next step, and the first remains in charge.
    const Ref<Flock> duplicate = &Make<Flock>();
    Step();
    EXPECT_FALSE(duplicate);
    // The pool setting here starts on waking, so a call by hand is refused with an error.
    flock.Initialize();
    EXPECT_TRUE(_log.TakeError("Unexpected init type: AWAKE"));
}

TEST_F(SpawningTest, AManagerGivesBackAnInstanceThatLacksItsComponent) {
    WriteContent("templates/Stone.json", "{}");
    const SceneObject& object = Spawn(
        R"({"components": {"PrefabPool": {"_prefabs": [["templates/Stone", 1]]}, "Flock": {"_prefabPool": "."}}})");
    // The pool lends a stone, but the manager finds no `Crow` on it, so it must hand it back or
    // the pool's only instance would stay lent.
    EXPECT_EQ(Flock::_pInstance()->CreateInstance(), nullptr);
    EXPECT_EQ(object.GetComponent<PrefabPool>()->_pPoolSize(), 1);
    EXPECT_EQ(object.GetComponent<PrefabPool>()->_pActiveCount(), 0);
}

TEST_F(SpawningTest, ASpawnerEndsAnEarlierSpawnWhenItsSourceReusesTheObject) {
    SceneObject& object =
        Spawn("{\"components\": {" + Pool("USE_OLDEST") + R"(, "ObjectSpawner": {"_objectInstantiator": "."}}})");
    auto& spawner = *object.GetComponent<ObjectSpawner>();
    spawner.SpawnObjects(2, nullptr);
    // Both objects are out, so the pool hands over the first one again. Its earlier spawn is ended
    // before the new one is announced.
    SceneObject* reused = spawner.SpawnObject({1, 2, 3});
    EXPECT_EQ(reused->Position(), (Vector3{1, 2, 3}));
    EXPECT_THAT(std::exchange(gTrace, {}), ElementsAre("spawned", "spawned", "despawn", "spawned"));

    KorviEngine::SpawnObjectUtils::Despawn(*reused->GetComponent<Crow>());
    // Already despawned above, so this only warns and adds no further callback.
    spawner.DespawnObject(reused);
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Cannot despawn object"));
    spawner.DespawnAll();
    // One for the reused object and one for the other, which `DespawnAll` ended.
    EXPECT_THAT(gTrace, ElementsAre("despawn", "despawn"));
    EXPECT_EQ(object.GetComponent<PrefabPool>()->_pActiveCount(), 0);
}

TEST_F(SpawningTest, ASpawnerCopiesATemplateOrSaysWhatItLacks) {
    auto& spawner = *Spawn(R"({"components": {"BasicPrefabInstantiator": {"_prefab": "templates/Crow"},
        "ObjectSpawner": {"_objectInstantiator": ".", "_objectContainer": ".", "_owner": "."}}})")
                         .GetComponent<ObjectSpawner>();
    // The owner setting is reported, yet the spawner still works.
    EXPECT_TRUE(_log.TakeError("Bad owner"));
    spawner.SpawnObjects(3, Vector3{});
    // Destroyed behind the spawner's back, so `DespawnAll` has to cope with an object that is
    // gone.
    DestroyNow(&spawner.Object().Child(0));
    spawner.DespawnAll();
    Step();
    EXPECT_EQ(spawner.Object().ChildCount(), 0);

    EXPECT_EQ(Make<ObjectSpawner>().SpawnObject({}), nullptr);
    EXPECT_TRUE(_log.TakeError("No object instantiator"));
}

TEST_F(SpawningTest, AReferenceKeepsItsNameAgainstADuplicateAndGivesItUpUnderAnother) {
    const char* door =
        R"({"name": "Door", "components": {"Crow": {}, "Crow#2": {}, "SceneObjectReference": {"_component": ".:Crow#2"}}})";
    SceneObject& first = Spawn(door);
    // Destroying the duplicate must not take away the name that the first door holds.
    DestroyNow(&Spawn(door));
    EXPECT_TRUE(_log.TakeError("Already registered reference named 'Door'"));
    // The reference points to "Crow#2", hence the second component and not the first `Crow` found.
    EXPECT_EQ(SceneObjectReference::FindComponent<Crow>("Door"), first.Components()[1]);

    // The name was registered as "Door", so that is the entry to clear on destruction, whatever
    // the object is called by then. Otherwise the third door could not claim it.
    first.SetName("Renamed");
    DestroyNow(&first);
    SceneObject& third = Spawn(door);
    EXPECT_EQ(SceneObjectReference::FindGameObject("Door"), &third);
}

TEST_F(SpawningTest, SettingsComeFromTheFirstResourceFound) {
    WriteContent("resources/Loud.json", R"({"type": "Volume", "_data": 11})");
    EXPECT_FALSE(Volume::Exists("Quiet"));
    EXPECT_EQ(Volume::GetSettings("Loud"), 11);
    // There is no resource "Quiet", so the settings already found under "Loud" are returned.
    EXPECT_EQ(Volume::GetSettings("Quiet"), 11);
}

}  // namespace
