/*
 * Checks start-up from its smallest parts to whole scenes: the job manager and the job counter,
 * then jobs run by InitialisationFacade, singletons, build information and the screen limit. The
 * manager tests call Update by hand with a fake job, which pins down what happens after a given
 * number of passes. The scene tests load JSON, step frames and mostly compare the trace that
 * TracedJob leaves.
 */
#include "app/AppTest.h"
#include "app/startup/AppVersionFacade.h"
#include "app/startup/BootParams.h"
#include "app/startup/Facades.h"
#include "app/startup/GraphicsLimiter.h"
#include "app/startup/InitialisationFacade.h"
#include "app/startup/KorviScriptableSingleton.h"
#include "app/startup/QuarnBuildInfo.h"
#include "app/startup/Singleton.h"
#include "app/startup/UpdateForwarder.h"
#include "engine/core/Errors.h"
#include "foundation/misc/JobCounter.h"
#include "support/OffscreenTest.h"

class TestService : public KorviMonoSingleton<TestService> {
public:
    static inline int initialisations = 0;

private:
    void OnInitialise() override { ++initialisations; }
};

class TestSettings : public KorviScriptableSingleton<TestSettings> {};

namespace {

using StartupTest = AppTest;

struct Job : JobManager::IJob {
    std::string _pName() const override { return "Job"; }
    // Counts refused calls too. With refusals at 1, the first call gives 1 > 1, a refusal, and the
    // second 2 > 1, a start.
    bool Start() override { return ++starts > refusals; }
    void Update() override {
        if (onUpdate) onUpdate();
    }
    bool _pIsFinished() const override { return isFinished; }

    int starts = 0;
    int refusals = 0;
    bool isFinished = false;
    std::function<void()> onUpdate;
};

TEST(JobManagerTest, AJobWaitsForDependenciesAddedBeforeOrAfterItsStart) {
    JobManager manager(nullptr);
    Job job, early, late;
    int finishes = 0, allFinishes = 0;
    manager._pOnJobFinished().Subscribe([&](auto&) { ++finishes; });
    manager._pOnAllJobsFinished().Subscribe([&] { ++allFinishes; });
    job.refusals = 1;
    manager.RegisterJob(&job, true);
    // The dependency is itself a job that has not been enabled, so it cannot finish, and the pass
    // below must leave the waiting job alone.
    manager.AddDependency(&job, &early);
    manager.Update();
    EXPECT_EQ(job.starts, 0);

    // A job that leaves the manager no longer holds back those who wait for it.
    manager.UnregisterJob(&early);
    for (int pass = 0; pass < 3; ++pass) manager.Update();
    // One refused start and one that succeeds. The third pass must not start the job again.
    EXPECT_EQ(job.starts, 2);

    // Added while the job is already running. Both now claim to be finished, but late was never
    // enabled, so the job may not be counted as finished either.
    manager.AddDependency(&job, &late);
    job.isFinished = late.isFinished = true;
    manager.Update();
    EXPECT_EQ(finishes, 0);

    manager.EnableJob(&late);
    for (int pass = 0; pass < 3; ++pass) manager.Update();
    // Late and the job that waited for it each report once, while the end of all jobs is reported
    // a single time.
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(allFinishes, 1);
}

TEST(JobManagerTest, AJobThatLeavesDuringAPassHidesNoOther) {
    JobManager manager(nullptr);
    Job leaver, other;
    // Leaves the manager in the middle of its pass. A plain walk by index over a shrinking list
    // would step over the next job.
    leaver.onUpdate = [&] { manager.UnregisterJob(&leaver); };
    manager.RegisterJob(&leaver, true);
    manager.RegisterJob(&other, true);
    manager.Update();
    EXPECT_EQ(other.starts, 1);
    EXPECT_FALSE(manager._pHasAllJobsFinished());
}

TEST(JobCounterTest, OneShotCallbacksBelongToTheirCycle) {
    std::string calls;
    JobCounter counter([&] { calls += '('; }, [&] { calls += ')'; });
    // Ending a job when none has begun does nothing: no bracket is written, and the next cycle
    // still opens as usual.
    counter.EndJob();
    counter.BeginJob([&] { calls += 'a'; });
    // Begins a new job from within the callbacks that close the cycle. That job belongs to the
    // next cycle, so its own callback must wait.
    counter.BeginJob([&] { counter.BeginJob([&] { calls += 'b'; }); });
    counter.EndJob();
    counter.EndJob();
    // At the second EndJob the count reaches zero: "a" runs, the other callback opens a new cycle
    // with "(", and only then comes the ")" of the first one.
    EXPECT_EQ(calls, "(a()");
    counter.EndJob();
    EXPECT_EQ(calls, "(a()b)");
}

TEST_F(StartupTest, NumberedJobsRunInOrderAndTheOthersBesideThem) {
    // Prefixes compare part by part as numbers, so 2.10 comes after 2.9, and 02.9 equals 2.9.0,
    // where the order of siblings decides. A number too long for 64 bits still sorts last, and the
    // inactive "10" takes its turn as well.
    LoadScene(R"([{"name": "Init", "components": {"InitialisationFacade": {"_orderByNumberPrefix": true}}, "children": [
        {"name": "99999999999999999999999", "components": {"TracedJob": {}}},
        {"name": "2.10", "components": {"TracedJob": {}}},
        {"name": "10", "active": false, "components": {"TracedJob": {}}},
        {"name": "02.9 a", "components": {"TracedJob": {"_frames": 3}}},
        {"name": "2.9.0 b", "components": {"TracedJob": {}}},
        {"name": "Free", "components": {"TracedJob": {"_frames": 2}}}]}])");
    int finishes = 0;
    InitialisationFacade::_pInstance()->_pOnFinished().Subscribe([&] { ++finishes; });
    Step(10);
    // Drops the ends of the numbered jobs but keeps that of "Free", which shows that it ran to its
    // end while "02.9 a" was still busy.
    std::erase_if(TracedJob::trace,
                  [](const std::string& line) { return line.starts_with("end ") && line != "end Free"; });
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(TracedJob::trace, (Trace{"start 02.9 a", "start Free", "end Free", "start 2.9.0 b", "start 2.10",
                                       "start 10", "start 99999999999999999999999"}));

    // A job that turns up late makes the facade unfinished again until it is done, but the
    // finished event is not raised a second time.
    Make<TracedJob>();
    EXPECT_FALSE(InitialisationFacade::_pInstance()->_pHasFinished());
    Step();
    EXPECT_TRUE(InitialisationFacade::_pInstance()->_pHasFinished());
    EXPECT_EQ(finishes, 1);
}

TEST_F(StartupTest, DestroyedJobsReleaseThoseWhoWaitForThem) {
    // "Last" waits for one job that runs on and one that never starts because its object is
    // inactive. Only their destruction can release it, and it takes both.
    LoadScene(R"([{"name": "Endless", "components": {"TracedJob": {"_frames": 9999}}},
        {"name": "NeverCreated", "active": false, "components": {"TracedJob": {}}},
        {"name": "Last", "components": {"TracedJob": {"_initDepends": ["/Endless", "/NeverCreated"]}}}])");
    Step(3);
    Destroy(Scenes::FindObject("Endless"));
    Step(3);
    EXPECT_EQ(TracedJob::trace, Trace{"start Endless"});
    // The object is inactive, so the search has to be told to include such objects.
    Destroy(Scenes::FindObject("NeverCreated", Inactive::Include));
    Step(3);
    EXPECT_EQ(TracedJob::trace.back(), "end Last");
}

TEST_F(StartupTest, AProxyRefusesATargetThatIsNone) {
    Spawn(
        R"({"name": "Job", "components": {"RunFromMain": {}, "InitialisationProxy": {"_targetScript": ".:RunFromMain"}}})");
    EXPECT_TRUE(_log.TakeError("Target script 'Job (RunFromMain)' does not implement ITarget interface"));
}

TEST_F(StartupTest, AProxyWhoseTargetIsGoneHoldsNothingUp) {
    SceneObject& job = Spawn(R"({"components": {
        "GraphicsLimiter": {}, "WebGLBootParams": {}, "InitialisationProxy": {"_targetScript": ".:GraphicsLimiter"}}})");
    // Destroyed before the first step, so the proxy is left with a target that no longer exists
    // when its turn comes.
    DestroyNow(job.GetComponent<GraphicsLimiter>());
    EXPECT_FALSE(InitialisationFacade::_pInstance()->_pHasFinished());
    Step();
    EXPECT_TRUE(InitialisationFacade::_pInstance()->_pHasFinished());
}

TEST_F(StartupTest, AForwardedStepOutlivesTheSceneAndMayEndItself) {
    auto& forwarder = Make<UpdateForwarder>();
    int steps = 0;
    forwarder.OnUpdateFunction = [&] {
        // Clears the function from inside its own call. Of the four steps after the scene change,
        // only the first two reach it.
        if (++steps == 2) forwarder.OnUpdateFunction = nullptr;
    };
    LoadScene("[]");
    Step(4);
    EXPECT_EQ(steps, 2);
}

TEST_F(StartupTest, AnAddressIsDecodedAndTakenAsALocalPathUnlessItIsOnTheWeb) {
    // "%3A" becomes a colon, while the plus sign stays a plus and a percent sign without digits
    // after it is left as it is.
    EXPECT_EQ(BootParams::ValidateURL("http%3A//a/b+c%"), "http://a/b+c%");
    EXPECT_EQ(BootParams::ValidateURL("a%20b"), "file:///" + DataPath().string() + "/a b");
}

TEST(SingletonTest, IsNeverOverwritten) {
    int first = 0, second = 0;
    KorviEngine::Singleton<int> holder;
    holder._pInstance(&first);
    // Set fails because the place is taken, and Unset fails because the second is not the one that
    // holds it.
    EXPECT_FALSE(holder.Set(&second) || holder.Unset(&second));
    EXPECT_EQ(holder._pInstance(), &first);
    // Assigning null empties the holder without asking who holds it, after which Set succeeds.
    holder._pInstance(nullptr);
    EXPECT_TRUE(holder.Set(&second));
}

TEST_F(StartupTest, ASingletonOutlivesScenesAndDuplicatesButNotItsOwnDestruction) {
    // Asks without creating anything, whereas _pInstance below makes the service on its own
    // object, named after the type.
    EXPECT_FALSE(TestService::_pExists());
    const Ref first = TestService::_pInstance();
    EXPECT_EQ(first->Name(), "TestService");
    LoadScene(R"([{"name": "Duplicate", "components": {"TestService": {}}}])");
    EXPECT_EQ(TestService::_pInstance(), first.Get());
    // The duplicate goes together with its object, while the first one has come through the change
    // of scene.
    EXPECT_EQ(Scenes::FindObject("Duplicate"), nullptr);

    Facades<TestService>::Register(first);
    DestroyNow(&first->Object());
    // Once the service has been destroyed, a new component does not take its place: the instance
    // stays null and OnInitialise is not called again.
    Make<TestService>();
    EXPECT_EQ(TestService::_pInstance(), nullptr);
    EXPECT_EQ(Facades<TestService>::Instance(), nullptr);
    EXPECT_EQ(TestService::initialisations, 1);
}

TEST_F(StartupTest, ASingletonComesFromItsResourceAndMayBeAllowedBack) {
    Types::Register<TestService>();
    WriteContent("resources/TestService.json",
                 R"({"name": "Made", "components": {"TestService": {"_allowBeingDestroyed": true}}})");
    // Asking for the instance builds it from the resource, and this destroys it at once. The flag
    // in the resource allows the next request to build another, hence two initialisations.
    DestroyNow(&TestService::_pInstance()->Object());
    EXPECT_EQ(TestService::_pInstance()->Name(), "Made");
    EXPECT_EQ(TestService::initialisations, 2);
}

TEST_F(StartupTest, ListedDataAssetsAreStillFoundAfterADuplicateListHasGone) {
    Types::Register<TestSettings>();
    WriteContent("data/Settings.json", R"({"type": "TestSettings"})");
    const char* scene =
        R"([{"name": "Assets", "components": {"KorviScriptableObjectReference": {"_scriptableObjects": ["data/Settings"]}}}])";
    LoadScene(scene);
    EXPECT_EQ(TestSettings::_pInstance()->Name(), "Settings");
    // Brings a second list with the same asset. The lookup must still work afterwards and return
    // the very object that the singleton gives.
    LoadScene(scene);
    EXPECT_EQ(KorviScriptableObjectReference::GetScriptableObject<TestSettings>(), TestSettings::_pInstance());
}

TEST_F(StartupTest, BuildInformationComesFromItsResourceAndFallsBackOnDefaults) {
    EXPECT_FALSE(QuarnBuildInfo::GetData());
    EXPECT_GE(AppVersionFacade::_pAppVersion(), (AppVersion{1, 0}));

    // Mixes both kinds of line ending. The first of two equal keys wins, an empty VERSION reads as
    // "0", and " True" counts as true despite the space and the capital.
    QuarnBuildInfo::Initialize(
        "A=1\r\nA=3\nVERSION=\nDEFINES=LANG_DE USE_X=1\nLANGS=EN||FR\nSPLIT_APK= True\nWIDTH=800");
    EXPECT_EQ(QuarnBuildInfo::GetVar("A"), "1");
    EXPECT_EQ(QuarnBuildInfo::_pVersion(), "0");
    // Looks a define up by its prefix and returns the rest of its name. For USE_X=1 that is "X",
    // without the value.
    EXPECT_EQ(QuarnBuildInfo::GetDefine("LANG_"), "DE");
    EXPECT_EQ(QuarnBuildInfo::GetDefine("USE_"), "X");
    // The gap between the two bars is kept as an empty entry.
    EXPECT_EQ(QuarnBuildInfo::GetLanguages("EN"), (Trace{"EN", "", "FR"}));
    EXPECT_TRUE(QuarnBuildInfo::_pSplitApk());
    EXPECT_EQ(QuarnBuildInfo::_pWidth(), 800);
    // Without data the same call gave at least 1.0. With data whose VERSION is empty it throws.
    EXPECT_THROW(AppVersionFacade::_pAppVersion(), ArgumentError);
}

TEST(GraphicsLimiterTest, TheShortSideComesDownToOneOfTwoSizes) {
    using Size = DisplayResolution;
    // The short side goes from 1080 to 720, and the long one shrinks by the same factor: 2400 *
    // 720 / 1080 = 1600.
    EXPECT_EQ(GraphicsLimiter::Limit({1080, 2400}), (Size{720, 1600}));
    EXPECT_EQ(GraphicsLimiter::Limit({3200, 1440}), (Size{2400, 1080}));
    // 2080 * 720 / 1024 is 1462.5, and the half pixel is dropped.
    EXPECT_EQ(GraphicsLimiter::Limit({1024, 2080}), (Size{720, 1462}));
    // A short side of 600 is small enough, so there is nothing to set.
    EXPECT_FALSE(GraphicsLimiter::Limit({600, 1024}));
}

using PhoneScreenTest = OffscreenTest;

TEST_F(PhoneScreenTest, TheLimiterLowersALargeScreen) {
    auto& window = Engine::Get<Window>();
    window.SetResolution(1080, 2400, false);
    Make<GraphicsLimiter>().OnStartInitialising();
    const DisplayResolution limited = window.CurrentResolution();
    // Compares only the two sides, since the refresh rate depends on the window. The frame rate is
    // then checked against that rate.
    EXPECT_EQ(std::pair(limited.width, limited.height), std::pair(720, 1600));
    EXPECT_EQ(window.TargetFrameRate(), limited.refreshRate);
    EXPECT_TRUE(_log.Take(LogKind::Info, "attempt to set: (720.00, 1600.00), res set to: {720, 1600}"));
}

}  // namespace
