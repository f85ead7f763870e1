/*
 * Checks the analytics facade with systems that record their calls, the ByteBrew adapter by the
 * journal file it writes, and the stored user ID and consent. The facade starts its systems, holds
 * queued events until they are ready and then sends them spaced out; a test drives this by calling
 * OnStartInitialising and ticking OnUpdateInitialising through RunJob. Events, global data and
 * consent go in through static calls, so they can come before a facade exists or after it is gone.
 * The systems note what reaches them as text, and the tests compare those notes in order.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/platform/KeyValueStore.h"
#include "services/analytics/AnalyticsFacade.h"
#include "services/analytics/AnalyticsJournal.h"
#include "services/analytics/AnalyticsSystem_ByteBrew.h"
#include "services/analytics/AnalyticsTypes.h"
#include "services/analytics/UserTrackingFacade.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using namespace std::string_literals;
using ByteBrew = AnalyticsSystem_ByteBrew;

/// Notes every call, and finishes starting when the test says so.
struct RecordingSystem : Component, IAnalyticsSystem {
    // Registering the field lets the scene text in MakeFacade give each system its own handling.
    static void Describe(TypeBuilder<RecordingSystem>& type) { type.Field("handling", &RecordingSystem::handling); }

    std::string _pSystemID() const override { return "Recording"; }
    bool _pWantActive() const override { return true; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return handling; }

    // Keeps the callback for the test to call. Returning true makes the facade wait for it; with
    // false the facade goes on, though the callback is not called.
    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override {
        finishStarting = std::move(onComplete);
        return startsLate;
    }
    void SetUserConsent(std::optional<bool> hasConsent) override { consent = hasConsent; }
    void SetGlobalData(const std::string& key, const AnalyticsValue& value) override {
        // The notes use the adapter's own text form, so setting a to 1 is noted as "one a=1;".
        calls.push_back("one " + ByteBrew::ParseEventValues({{key, value}}));
    }
    void SetAllGlobalData(const AnalyticsData& dict) override {
        calls.push_back("all " + ByteBrew::ParseEventValues(dict));
    }
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override {
        // The call is noted even when processes is false; the return value is what the facade
        // counts for its warning.
        calls.push_back(eventId + " " + ByteBrew::ParseEventValues(eventData));
        return processes;
    }

    EGlobalDataHandling handling = EGlobalDataHandling::REQUEST;
    bool startsLate = false;
    bool processes = true;
    std::function<void()> finishStarting;
    std::optional<bool> consent;
    std::vector<std::string> calls;
};

class Analytics : public EngineTest {
protected:
    void Boot() override {
        RegisterAnalyticsTypes();
        Types::Register<RecordingSystem>();
    }

    /// A facade whose main systems take global data in each of the four ways, in order.
    AnalyticsFacade& MakeFacade() {
        SceneObject& root = Spawn(R"({
            "components": {"AnalyticsFacade": {"_mainEventSystems": ["./A", "./B", "./C", "./D"], "_queuedEventSpacingSecs": 2}},
            "children": [{"name": "A", "components": {"RecordingSystem": {"handling": 0}}},
                         {"name": "B", "components": {"RecordingSystem": {"handling": 1}}},
                         {"name": "C", "components": {"RecordingSystem": {"handling": 2}}},
                         {"name": "D", "components": {"RecordingSystem": {"handling": 3}}}]})");
        // The order follows the children, so index 0 to 3 stands for A to D and for handling 0 to
        // 3.
        _systems = root.GetComponentsInChildren<RecordingSystem>();
        return *root.GetComponent<AnalyticsFacade>();
    }

    // Ticks the start-up job until it is finished or the time is up. The outcome is ignored
    // because a test also uses this to let time pass while the job must not finish.
    void RunJob(AnalyticsFacade& facade, float seconds) {
        (void)StepUntil([&] { return facade.OnUpdateInitialising() == InitialisationState::FINISHED; }, seconds);
    }

    std::vector<std::string> JournalLines() const {
        std::vector<std::string> lines;
        std::ifstream file(DataPath() / AnalyticsJournal::kFileName);
        for (std::string line; std::getline(file, line);) {
            Json call = Json::parse(line);
            // The time differs from run to run, so it is removed before lines are compared.
            call.erase("utc");
            lines.push_back(call.dump());
        }
        return lines;
    }

    std::vector<Ref<RecordingSystem>> _systems;
};

TEST_F(Analytics, EventsWaitForEverySystemAndThenGoOutSpaced) {
    // No facade exists yet, so this event is not kept, whereas first, queued before the start, is.
    AnalyticsFacade::SendOrQueueCustomEvent("dropped");
    AnalyticsFacade& facade = MakeFacade();
    _systems[1]->startsLate = true;
    AnalyticsFacade::SendOrQueueCustomEvent("first");
    facade.OnStartInitialising();
    AnalyticsFacade::SendOrQueueCustomEvent("second");
    // Unlike SendOrQueueCustomEvent, this call does not queue: before the start is complete it
    // logs an error and the event is gone.
    AnalyticsFacade::CustomEvent("lost");
    EXPECT_TRUE(_log.TakeError("AnalyticsFacade is not initialized: lost"));
    RunJob(facade, 1);
    EXPECT_THAT(_systems[3]->calls, IsEmpty());

    _systems[1]->finishStarting();
    RunJob(facade, 1.5f);
    // The systems are ready, but second still waits for its turn, 2 seconds after first. An event
    // sent now overtakes it, and the job is finished once the queue has run out, within the 1.5 +
    // 1 seconds.
    AnalyticsFacade::SendOrQueueCustomEvent("new");
    EXPECT_EQ(facade._pInitialisationState(), InitialisationState::INITIALISING);
    RunJob(facade, 1);
    EXPECT_THAT(_systems[3]->calls, ElementsAre("first ", "new ", "second "));
    EXPECT_EQ(facade._pInitialisationState(), InitialisationState::FINISHED);
}

TEST_F(Analytics, EachSystemGetsGlobalDataInItsOwnWay) {
    AnalyticsFacade::SetGlobalData("a", 1);
    MakeFacade().OnStartInitialising();
    // Setting a to 1 before the facade exists and again after the start gives a single call in the
    // notes of B and C.
    AnalyticsFacade::SetGlobalData("a", 1);
    AnalyticsFacade::SetGlobalData("z", true);
    _systems[0]->processes = _systems[3]->processes = false;
    // The event has its own a. A gets the global data merged into the event, and there the global
    // 1 replaces own; B, C and D get the event as sent. B is told of each change by itself, C gets
    // the whole set, and D gets no global data.
    AnalyticsFacade::SendOrQueueCustomEvent("e", {{"a", "own"s}, {"b", 2.5f}});
    // The empty value is passed on to B as "a=;", while C gets no new set.
    AnalyticsFacade::SetGlobalData("a", {});

    EXPECT_THAT(_systems[0]->calls, ElementsAre("e a=1;b=2.5;z=True;"));
    EXPECT_THAT(_systems[1]->calls, ElementsAre("one a=1;", "one z=True;", "e a=own;b=2.5;", "one a=;"));
    EXPECT_THAT(_systems[2]->calls, ElementsAre("all a=1;", "all a=1;z=True;", "e a=own;b=2.5;"));
    EXPECT_THAT(_systems[3]->calls, ElementsAre("e a=own;b=2.5;"));
    EXPECT_TRUE(_log.Take(LogKind::Warning, "2 analytics systems did not process the event: e"));
}

TEST_F(Analytics, NothingReachesADestroyedSystemOrFacade) {
    AnalyticsFacade& facade = MakeFacade();
    _systems[1]->startsLate = true;
    // Meant for one system, and still waiting, because B starts late, when that system is
    // destroyed.
    AnalyticsFacade::SendOrQueueCustomEvent("private", {}, _systems[0]);
    facade.OnStartInitialising();
    DestroyNow(_systems[0]);
    UserTrackingFacade::SetUserConsentGiven();
    EXPECT_EQ(_systems[3]->consent, true);

    // Copied because the system holding it is destroyed with the facade's object; the copy then
    // calls back after the facade is gone.
    const std::function<void()> lateCallback = _systems[1]->finishStarting;
    DestroyNow(&facade.Object());
    Step();
    lateCallback();
    UserTrackingFacade::SetUserConsentDenied();

    AnalyticsFacade& next = MakeFacade();
    next.OnStartInitialising();
    RunJob(next, 1);
    // The queue is static, so an event left over from the first facade would show up here.
    EXPECT_EQ(AnalyticsFacade::_pQueuedEventCount(), 0);
    EXPECT_THAT(_systems[3]->calls, IsEmpty());
}

TEST_F(Analytics, ASecondFacadeGoesAndADisabledOneDropsEverything) {
    auto* disabled =
        Spawn(R"({"components": {"AnalyticsFacade": {"_disableAnalytics": true}}})").GetComponent<AnalyticsFacade>();
    // The disabled facade came first and remains the instance. This one reports an error and is
    // gone after the next step, which empties the Ref.
    const Ref second = &MakeFacade();
    Step();
    EXPECT_TRUE(_log.TakeError("Instance already exists"));
    EXPECT_FALSE(second);

    AnalyticsFacade::SendOrQueueCustomEvent("dropped");
    disabled->OnStartInitialising();
    EXPECT_EQ(disabled->_pInitialisationState(), InitialisationState::FINISHED);
    // A disabled facade reports its start as finished at once and still does not count as
    // initialized.
    EXPECT_FALSE(AnalyticsFacade::_pIsInitialized());
}

TEST_F(Analytics, ParametersAreReadWithoutConversion) {
    const AnalyticsData data{{"text", "7"s}, {"none", {}}};
    EXPECT_EQ(AnalyticsFacade::GetEventParamValue<std::string>(data, "text"), "7");
    // Null reads as an empty string and not as the fallback x. For an int the same null is a wrong
    // type, which is logged and gives the fallback.
    EXPECT_EQ(AnalyticsFacade::GetEventParamValue<std::string>(data, "none", true, "x"), "");
    EXPECT_EQ(AnalyticsFacade::GetEventParamValue<float>(data, "text", true, -1), -1);
    EXPECT_TRUE(_log.TakeError("Unexpected param type: text is string, expected float"));
    EXPECT_EQ(AnalyticsFacade::GetEventParamValue<int>(data, "none", true, -1), -1);
    EXPECT_TRUE(_log.TakeError("Unexpected param type: none is null, expected int"));
    EXPECT_EQ(AnalyticsFacade::GetEventParamValue<int>(data, "absent"), 0);
    EXPECT_TRUE(_log.TakeError("Missing param: absent"));
}

TEST_F(Analytics, TheAdapterWritesEachCallAsALineAlsoAfterASceneChange) {
    Make<ByteBrew>().Initialise({}, nullptr);
    // The calls below are static and still reach the journal after this scene has been loaded.
    LoadScene("[]");
    // Returning true claims the event and keeps it out of the journal.
    ByteBrew::SetCustomEventHandler([](const std::string& id, const AnalyticsData&) { return id == "claimed"; });
    ByteBrew::CustomEventStatic("claimed", {});
    ByteBrew::CustomEventStatic("bare", {});
    // The quote and the line break are escaped as JSON, so the call still takes up one line of the
    // file.
    ByteBrew::CustomEventStatic("quoted", {{"a", "\"\n"s}});
    ByteBrew::SendProgressionEvent(ByteBrew::EProgressionType::FAILED, "Town", "Yard", 0.1f);
    ByteBrew::SetGlobalDataStatic("fits", int64_t{-3});
    // This is 2147483648, one more than a signed 32-bit integer holds, so it is logged and no line
    // is written.
    ByteBrew::SetGlobalDataStatic("wide", int64_t{1} << 31);
    ByteBrew::SetGlobalDataStatic("null", {});

    EXPECT_TRUE(_log.TakeError("Unexpected value: 2147483648"));
    EXPECT_TRUE(_log.TakeError("Unexpected null value"));
    EXPECT_THAT(JournalLines(),
                ElementsAre(R"({"call":"initialise"})", R"({"call":"custom","name":"bare","value":""})",
                            R"({"call":"custom","name":"quoted","value":"a=\"\n;"})",
                            R"({"call":"progression","status":2,"environment":"Town","stage":"Yard","value":0.1})",
                            R"({"call":"attribute","key":"fits","value":-3})"));
}

TEST_F(Analytics, TheJournalStaysBoundedAndKeepsTheNewestLines) {
    Make<ByteBrew>().Initialise({}, nullptr);
    // 40 events of 50,000 characters make about 2 MB, enough to fill one file and move on to
    // another.
    for (int i = 0; i < 40; ++i) ByteBrew::SendCustomEvent(std::to_string(i), std::string(50'000, 'x'));
    for (const char* name : {AnalyticsJournal::kFileName, AnalyticsJournal::kOlderFileName}) {
        // file_size throws when a file is missing, so this also shows that both files exist.
        EXPECT_LE(std::filesystem::file_size(DataPath() / name), AnalyticsJournal::kMaxBytes);
    }
    EXPECT_EQ(Json::parse(JournalLines().back())["name"], "39");
}

class UserTracking : public EngineTest {
    // Each test calls Launch itself, which lets one test start the engine twice over the same
    // store.
    bool StartsByItself() const override { return false; }
};

TEST_F(UserTracking, TheFirstIdLastsUntilTheGameSetsItsOwn) {
    Launch([&] {
        EXPECT_EQ(UserTrackingFacade::TryGetUserID(), "test-device");
        EXPECT_EQ(_engine->Store().GetInt("UTF_UIDT"), 3);
    });
    Launch([&] {
        // The device now reports another ID, but the one stored at the first launch is still given
        // out.
        Engine::Get<FakeDevice>().facts.uniqueId = "other";
        UserTrackingFacade::SetAppSpecificUserID("");
        EXPECT_TRUE(_log.TakeError("Null or empty user ID"));
        EXPECT_EQ(UserTrackingFacade::TryGetUserID(), "test-device");

        UserTrackingFacade::SetAppSpecificUserID("mine");
        // The 3 stored at the first launch stands for DEVICE_UID. Replacing it is allowed and
        // gives a warning, whereas the empty ID was refused and changed nothing.
        EXPECT_TRUE(_log.Take(LogKind::Warning, "User ID type already set: DEVICE_UID"));
        EXPECT_EQ(UserTrackingFacade::TryGetUserID(), "mine");
    });
}

TEST_F(UserTracking, ADeviceWithoutAnIdGetsAGuidAndConsentReportsOnlyChanges) {
    Launch([&] {
        Engine::Get<FakeDevice>().facts.uniqueId.clear();
        // A GUID in text form is 32 hex digits and 4 hyphens; value_or turns a missing ID into
        // length 0, which fails the comparison.
        EXPECT_EQ(UserTrackingFacade::TryGetUserID().value_or("").size(), 36u);
        EXPECT_TRUE(_log.TakeError("Unable to get device unique ID"));
        EXPECT_EQ(_engine->Store().GetInt("UTF_UIDT"), 2);

        int changes = 0;
        UserTrackingFacade::_OnUserConsentStateChanged.Subscribe([&] { ++changes; });
        UserTrackingFacade::ResetUserConsent();
        UserTrackingFacade::SetUserConsentDenied();
        UserTrackingFacade::SetUserConsentDenied();
        // Neither resetting a consent that was not set nor denying it a second time counts as a
        // change, which leaves the first denial.
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(_engine->Store().GetInt("UTF_UCS"), 2);
    });
}

}  // namespace
