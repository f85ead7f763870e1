/*
 * Drives scene loads frame by frame and checks which callbacks come, in which order, and which
 * requests are refused. The fixture writes scene A without objects and scene B with one job, and
 * adds a line to the trace of TracedJob whenever the active scene changes. Scene changes, jobs and
 * load callbacks thus stand in one ordered list, which most tests compare whole after asking for a
 * load and stepping.
 */
#include "app/scenes/SceneLoader.h"

#include <set>

#include "app/AppTest.h"
#include "app/scenes/DefaultSceneLoader.h"
#include "app/scenes/IFirstScreenHold.h"
#include "app/scenes/ISceneBundleSource.h"
#include "app/startup/InitialisationFacade.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneBundle.h"

namespace {

using DefaultSceneLoader::LoadLevel;

// A set, so a requester that disables twice counts once and is gone after one release.
struct FirstScreenHold : IFirstScreenHold {
    void DisableAll(const void* requester) override { holders.insert(requester); }
    void ReenableAll(const void* requester) override { holders.erase(requester); }

    std::set<const void*> holders;
};

struct FileBundleSource : ISceneBundleSource {
    bool Fetch(const std::string& url, DOnFetched onFetched) override {
        onFetched(SceneBundle::Open(Content::ReadFile(url.substr(std::strlen("file://")))));
        return true;
    }
};

class SceneLoaderTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // A adds nothing to the trace but its own "loaded" line. The job in B takes several
        // frames, so that a callback can be seen to wait for it.
        WriteContent("scenes/A.json", R"({"objects": []})");
        WriteContent("scenes/B.json", R"({"objects": [{"name": "Job", "components": {"TracedJob": {"_frames": 4}}}]})");
        Scenes::OnActiveChanged().Subscribe(
            [this](const auto&, const std::string& name) { _trace.push_back("loaded " + name); });
    }

    // The text is captured by value because the callback runs frames later, when the argument is
    // gone. It also holds this, so it must not be called after the fixture has ended.
    std::function<void()> Note(std::string text) {
        return [this, text] { _trace.push_back(text); };
    }

    Trace& _trace = TracedJob::trace;
};

TEST_F(SceneLoaderTest, ABootSceneRunsItsJobsInOrderAndLoadsTheNextByName) {
    // The children are listed as 3, 2, 1, so the expected order can come only from the number
    // prefixes and not from the order of siblings.
    LoadScene(R"([{"name": "Init", "components": {"InitialisationFacade": {"_orderByNumberPrefix": true}}, "children": [
        {"name": "3 Load", "components": {"SceneLoader": {"levelName": "A"}, "InitialisationProxy": {"_targetScript": ".:SceneLoader"}}},
        {"name": "2 Second", "components": {"TracedJob": {}}},
        {"name": "1 First", "components": {"TracedJob": {"_frames": 3}}},
        {"name": "Limiter", "components": {"GraphicsLimiter": {}, "InitialisationProxy": {"_targetScript": ".:GraphicsLimiter"}}}]}])",
              "Start");
    InitialisationFacade::_pInstance()->_pOnFinished().Subscribe(Note("finished"));
    Step(20);
    EXPECT_EQ(_trace, (Trace{"loaded Start", "start 1 First", "end 1 First", "start 2 Second", "end 2 Second",
                             "loaded A", "finished"}));
}

TEST_F(SceneLoaderTest, RefusedNamesGetNoCallbackAndALoadedSceneGetsItAtOnce) {
    EXPECT_FALSE(DefaultSceneLoader::ReloadLevel(Note("refused")));
    // Only the case differs from the existing scene A, and that is enough for a refusal.
    EXPECT_FALSE(LoadLevel("a", true, false, false, Note("refused")));
    EXPECT_TRUE(_log.TakeError("sceneName is null or empty") && _log.TakeError("Scene \"a\" is not in build settings"));

    EXPECT_TRUE(LoadLevel("A", false));
    // False means here that no load was begun, not that something failed. A is already there, so
    // the callback still runs, and "there" stands between the two loads in the trace.
    EXPECT_FALSE(LoadLevel("A", true, false, false, Note("there")));
    EXPECT_TRUE(DefaultSceneLoader::ReloadLevel());
    EXPECT_TRUE(SceneLoader::_pIsLoadingScene());
    Step(10);
    EXPECT_FALSE(SceneLoader::_pIsLoadingScene());
    EXPECT_EQ(_trace, (Trace{"loaded A", "there", "loaded A"}));

    LoadLevel("B", false, true);
    // The third argument made B join A instead of replacing it, so both count as loaded until
    // ClearScene takes A away.
    EXPECT_TRUE(SceneLoader::IsSceneLoaded("A") && SceneLoader::IsSceneLoadedLast("B"));
    EXPECT_TRUE(DefaultSceneLoader::ClearScene(false));
    EXPECT_FALSE(SceneLoader::IsSceneLoaded("A"));
}

TEST_F(SceneLoaderTest, ASupersededLoadStopsAndLiftsOnlyItsOwnHold) {
    auto& hold = static_cast<FirstScreenHold&>(_engine->Provide<IFirstScreenHold>(std::make_shared<FirstScreenHold>()));
    LoadLevel("A", true, false, false, Note("A over"), true, true);
    Step();
    LoadLevel("B", true, false, false, Note("B over"), true, true);
    // Two loads have asked for a hold, but the one for A has been lifted, and the one for B must
    // not go with it.
    EXPECT_EQ(hold.holders.size(), 1u);
    Step(20);
    // A never becomes active, yet its callback still runs, and before B is loaded. The callback
    // for B waits until the job in B has ended.
    EXPECT_EQ(_trace, (Trace{"A over", "loaded B", "start Job", "end Job", "B over"}));
    EXPECT_TRUE(hold.holders.empty());
}

TEST_F(SceneLoaderTest, ALoadThatHasBegunNeverAnswersForTheNewerRequest) {
    LoadLevel("B", false);
    Step(5);
    _trace.clear();
    LoadLevel("A");
    // Steps just past the delay, so the load of A has begun and still completes: "loaded A"
    // appears although B is asked for next.
    Step(SceneLoader::DELAY_FRAMES);
    // Reads the active scene when called, so an answer given by the end of A's load would show up
    // as "over in A".
    LoadLevel("B", true, false, false, [&] { _trace.push_back("over in " + Scenes::Active().Name()); });
    Step(20);
    std::erase_if(_trace, [](const std::string& line) { return line.ends_with("Job"); });
    EXPECT_EQ(_trace, (Trace{"loaded A", "loaded B", "over in B"}));
}

TEST_F(SceneLoaderTest, FailedLoadsReportFalseAndBundlesNeedASource) {
    WriteContent("scenes/Broken.json", "{");
    WriteContent("Android/Extra.assetbundle", R"({"bundle": 1, "name": "Extra", "scene": {"objects": []}})");
    auto& loader = Make<SceneLoader>();
    const auto load = [&](const char* name, bool isBundle) {
        // Stays empty until the callback comes, which keeps "no answer yet" apart from an answer
        // of false.
        std::optional<bool> result;
        loader.levelName = name;
        loader.assetbundle = isBundle;
        loader.AttemptLoadLevel([&](bool success) { result = success; });
        EXPECT_TRUE(StepUntil([&] { return result.has_value(); }));
        return result;
    };
    EXPECT_EQ(load("Broken", false), false);
    EXPECT_TRUE(_log.TakeError("Broken"));
    EXPECT_EQ(load("Extra", true), false);
    EXPECT_EQ(SceneLoader::_pLastLoadedSceneName(), "");

    _engine->Provide<ISceneBundleSource>(std::make_shared<FileBundleSource>());
    // The same request as before succeeds, so it was the lack of a source that made it fail.
    EXPECT_EQ(load("Extra", true), true);
    EXPECT_EQ(Scenes::Active().Name(), "Extra");
}

}  // namespace
