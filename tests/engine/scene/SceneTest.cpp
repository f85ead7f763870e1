/*
 * Follows components, scenes, references, events and routines through their lives by having them
 * write notes into one shared trace. Probe notes each hook it receives, and a test compares the
 * order of the notes after stepping the engine. TakeTrace empties the trace, so an expectation
 * covers what happened since the previous call. Scenes come from JSON text, which is why Probe is
 * registered as a type before the tests run. Routines are plain coroutines that an owner component
 * starts and whose life ends with it.
 */
#include <gmock/gmock.h>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneBundle.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Trace = std::vector<std::string>;

Trace gTrace;
Trace TakeTrace() { return std::exchange(gTrace, {}); }

// Writes a note such as "a.frame" for each hook. Its switches make it misbehave at chosen moments:
// keep its object across loads, destroy it on creation, or run a test's own code in the frame.
class Probe : public Component {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        // These three fields can be set from scene JSON under the same names. _onFrame is left
        // out, so a test assigns it in code.
        type.Field("_other", &Probe::_other).Field("_keep", &Probe::_keep).Field("_quitter", &Probe::_quitter);
    }

    Ref<Probe> _other;
    bool _keep = false;
    bool _quitter = false;
    std::function<void()> _onFrame;

private:
    void Note(const char* hook) { gTrace.push_back(Name() + '.' + hook); }

    void OnCreate() override {
        // The note tells whether the reference was already set when the hook ran, which is how the
        // load test sees that references come before creation.
        Note(_other ? "create+other" : "create");
        if (_keep) Object().KeepAcrossLoads();
        // This destruction is deferred: the object is still enabled, and the rest of the scene
        // created, before its disable and destroy notes appear.
        if (_quitter) Destroy(&Object());
    }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override {
        Note("frame");
        if (_onFrame) _onFrame();
    }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnQuit() override { Note("quit"); }
};

// Has no hooks that write notes, so it can own routines and subscriptions without disturbing the
// trace.
class Plain : public Component {};

class SceneTest : public EngineTest {
    void Boot() override { Types::Register<Probe>(); }
};

TEST_F(SceneTest, HooksRunInOrderOverALife) {
    // With frames as long as a physics step, one frame holds exactly one "physics" note.
    _clock->SetStep(Time::kPhysicsStep);
    Probe& probe = Make<Probe>("a");
    EXPECT_THAT(TakeTrace(), ElementsAre("a.create", "a.enable"));
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.first", "a.physics", "a.frame", "a.late"));
    EXPECT_GT(Time::RealNow(), 0);

    probe.SetEnabled(false);
    Step();
    probe.SetEnabled(true);
    // At scale 0 no physics step falls due, but frames go on. The missing "first" shows that
    // enabling again does not repeat the first-frame hook.
    Time::SetScale(0);
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.disable", "a.enable", "a.frame", "a.late"));

    StopEngine();
    EXPECT_THAT(TakeTrace(), ElementsAre("a.quit", "a.disable", "a.destroy"));
}

TEST_F(SceneTest, AnInactiveObjectIsCreatedAtItsFirstActivation) {
    SceneObject& parent = Spawn(R"({"active": false, "children": [{"name": "a", "components": {"Probe": {}}}]})");
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre());
    parent.SetActive(true);
    // Both switches happen without a step in between, so create, enable and disable run inside
    // SetActive itself, and the first-frame hook never gets its turn.
    parent.SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("a.create", "a.enable", "a.disable"));
}

TEST_F(SceneTest, AReferenceReadsAsNullOnceItsTargetIsGoneEvenIfItsSlotIsReused) {
    const Ref<Plain> first = &Make<Plain>();
    Destroy(&first->Object(), 0.5f);
    StepSeconds(0.4f);
    EXPECT_TRUE(first);
    StepSeconds(0.2f);
    // The new component may take over the freed slot. The old reference must still read as null
    // instead of pointing at the newcomer.
    Make<Plain>();
    EXPECT_FALSE(first);
    EXPECT_THROW(first->Name(), NullReferenceError);
}

TEST_F(SceneTest, AFrameSurvivesHooksThatThrowOrDestroy) {
    Probe& thrower = Make<Probe>("a");
    Probe& destroyer = Make<Probe>("b");
    Probe& victim = Make<Probe>("c");
    Make<Probe>("d");
    thrower._onFrame = [] { throw ArgumentError("broken"); };
    destroyer._onFrame = [&] {
        // The victim comes later in the same frame than its destroyer, so "c.frame" must not
        // appear, while "d.frame" proves that the loop went on after both deaths.
        DestroyNow(&victim.Object());
        DestroyNow(&destroyer.Object());
    };
    Step();
    EXPECT_TRUE(_log.TakeError("broken (in Probe on /a)"));
    EXPECT_THAT(gTrace, testing::IsSupersetOf({"b.destroy", "c.destroy", "d.frame"}));
    EXPECT_THAT(gTrace, testing::Not(testing::Contains("c.frame")));
}

TEST_F(SceneTest, ALoadDestroysTheOldSceneThenCreatesTheNewOneWithItsReferencesSet) {
    LoadScene(
        R"([{"name": "old", "components": {"Probe": {}}}, {"name": "kept", "components": {"Probe": {"_keep": true}}}])");
    TakeTrace();
    LoadScene(R"([{"name": "a", "components": {"Probe": {"_other": "#b", "_quitter": true}}},
                  {"name": "b", "id": "b", "components": {"Probe": {}}}])",
              "Next");
    // The kept object leaves no notes, as it is neither destroyed nor created again.
    // "create+other" comes before "b.create", so references are set before the first hook runs.
    EXPECT_THAT(TakeTrace(), ElementsAre("old.disable", "old.destroy", "a.create+other", "a.enable", "b.create",
                                         "b.enable", "a.disable", "a.destroy"));
    EXPECT_TRUE(Scenes::FindObject("kept"));
    EXPECT_EQ(Scenes::Active().Name(), "Next");
}

TEST_F(SceneTest, ScenesLoadOverFramesAdditivelyAndFromBundles) {
    LoadScene(R"([{"name": "first"}])");
    // The bundle supplies the scene named "Extra", which the load below then asks for by that
    // name.
    const auto bundle =
        SceneBundle::Open(R"({"bundle": 1, "name": "Extra", "scene": {"objects": [{"name": "extra"}]}})");
    const auto load = Scenes::LoadOverFrames("Extra", LoadMode::Additive);
    EXPECT_FALSE(load->isDone);
    ASSERT_TRUE(StepUntil([&] { return load->isDone; }));
    EXPECT_TRUE(Scenes::FindObject("first") && Scenes::FindObject("extra"));

    const auto missing = Scenes::LoadOverFrames("Nowhere");
    // A failed load also becomes done, so whoever waits for isDone has to read hasFailed
    // afterwards. The old scene stays in place.
    ASSERT_TRUE(StepUntil([&] { return missing->isDone; }));
    EXPECT_TRUE(missing->hasFailed && _log.TakeError("scenes/Nowhere.json"));
    EXPECT_TRUE(Scenes::FindObject("first"));
    // Text that is JSON but no bundle gives an empty result instead of an exception.
    EXPECT_FALSE(SceneBundle::Open("[1]"));
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAnUnevenScale) {
    SceneObject& parent = Spawn(R"({"position": [1, 2, 3], "rotation": 90, "scale": [2, 1, 4]})");
    SceneObject& child = SceneObject::Create("child");
    child.SetPosition({5, 5, 5});
    child.SetParent(&parent);
    EXPECT_LT(Vector3::Distance(child.Position(), {5, 5, 5}), 1e-4f);

    const uint32_t version = child.TransformVersion();
    parent.SetPosition({2, 2, 3});
    EXPECT_NE(child.TransformVersion(), version);
    // Moving the parent by 1 along x carries the child from 5 to 6. Its version number changes
    // too, although nobody touched the child itself.
    EXPECT_LT(Vector3::Distance(child.WorldMatrix().Translation(), {6, 5, 5}), 1e-4f);
    EXPECT_THROW(parent.SetParent(&child), ArgumentError);
}

TEST_F(SceneTest, AnEventRaisesOverASnapshotAndDropsSubscribersThatAreGone) {
    Event<int> event;
    Plain& owner = Make<Plain>();
    // The first subscriber changes the list while it is being raised. The one it adds has to wait
    // for a later raise, and the one whose owner it destroys is passed over at once.
    event.Subscribe([&](int) {
        gTrace.push_back("first");
        event.Subscribe([](int) { gTrace.push_back("added"); });
        DestroyNow(&owner);
    });
    event.Subscribe(&owner, [](int) { gTrace.push_back("gone"); });
    event.Raise(1);
    EXPECT_THAT(TakeTrace(), ElementsAre("first"));
}

// The counter is held by reference for as long as the routine lives, so it must outlive the
// owner's routine. The first count happens before the first wait.
Routine Count(int& steps, Wait wait) {
    while (true) {
        ++steps;
        co_await wait;
    }
}

Routine Fail() {
    co_await NextFrame();
    throw ArgumentError("inner");
}

// An exception from the inner routine comes out of co_await inner and ends this one as well, so
// the last note is never written.
Routine AwaitInner(bool& isOpen) {
    auto opened = WaitUntil([&] { return isOpen; });
    co_await opened;
    gTrace.push_back("opened");
    auto inner = Fail();
    co_await inner;
    gTrace.push_back("unreachable");
}

Routine Deactivate(SceneObject& object) {
    co_await NextFrame();
    // Switching off its own object does not cut the routine short on the spot. It runs on to its
    // next wait and is never resumed from there, even if the object becomes active again.
    object.SetActive(false);
    gTrace.push_back("went on");
    co_await NextFrame();
    gTrace.push_back("unreachable");
}

TEST_F(SceneTest, EachWaitResumesOnItsOwnClock) {
    Plain& owner = Make<Plain>();
    int frames = 0, ends = 0, physics = 0, scaled = 0, real = 0, timed = 0;
    Time::SetScale(0.5f);
    owner.StartRoutine(Count(frames, NextFrame()));
    owner.StartRoutine(Count(ends, EndOfFrame()));
    owner.StartRoutine(Count(physics, NextPhysicsStep()));
    owner.StartRoutine(Count(scaled, WaitSeconds(0.5f)));
    owner.StartRoutine(Count(real, WaitRealSeconds(0.5f)));
    owner.InvokeRepeating("tick", 0.25f, 0.25f, [&] { ++timed; });
    StepSeconds(2);
    // Two real seconds are 120 frames and one scaled second. Each Count adds one for its start:
    // 120 + 1 frames, 1 / 0.02 + 1 physics steps, 1 / 0.5 + 1 scaled and 2 / 0.5 + 1 real waits.
    // InvokeRepeating has no call at the start, so it gives 1 / 0.25 = 4.
    EXPECT_THAT((std::array{frames, ends, physics, scaled, real, timed}), ElementsAre(121, 121, 51, 3, 5, 4));
}

TEST_F(SceneTest, ARoutineEndsWithItsOwnerOrItsActivity) {
    Plain& destroyed = Make<Plain>();
    Plain& deactivated = Make<Plain>();
    int steps = 0;
    const RoutineHandle handle = destroyed.StartRoutine(Count(steps, NextFrame()));
    deactivated.StartRoutine(Deactivate(deactivated.Object()));
    DestroyNow(&destroyed);
    Step();
    deactivated.Object().SetActive(true);
    Step(3);
    // The single count comes from StartRoutine, which runs the routine up to its first wait. The
    // owner is gone before the next frame.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_THAT(TakeTrace(), ElementsAre("went on"));
}

TEST_F(SceneTest, AnExceptionInANestedRoutineEndsTheWholeRoutine) {
    bool isOpen = false;
    const RoutineHandle handle = Make<Plain>().StartRoutine(AwaitInner(isOpen));
    Step(3);
    isOpen = true;
    Step(3);
    EXPECT_THAT(TakeTrace(), ElementsAre("opened"));
    EXPECT_TRUE(_log.TakeError("inner"));
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
