/*
 * Tests timed events, whose expiry is kept across launches, and app sessions, which are split by
 * the length of a pause. Events are addressed by id through static controller functions, so they
 * can be started before a controller component exists. A launch that follows another begins an
 * hour after it, and the remaining times are worked out from that. The last tests cover the event
 * list and the one-shot event on their own.
 */
#include <gmock/gmock.h>

#include "app/AppTest.h"
#include "app/lifecycle/AppSessionEvents.h"
#include "app/lifecycle/AutoEvent.h"
#include "app/lifecycle/TimedEventController.h"
#include "engine/platform/KeyValueStore.h"

namespace {

using Controller = KorviEngine::TimedEventController;
using Sessions = KorviEngine::AppSessionEvents;
using testing::ElementsAre;

// Passes the event interface on to the controller's static functions. The id alone ties it to a
// stored record, so a fresh `Harvest` with the same id stands for the same event.
struct Harvest : ITimedEvent {
    explicit Harvest(std::string name) : id(std::move(name)) {}

    std::string _pTimedEventId() const override { return id; }
    void StartTimedEvent(ITimedEvent& event, double duration) override { Controller::StartEvent(event, duration); }
    void RegisterTimedEvent(ITimedEvent& event, std::function<void()> done) override {
        Controller::RegisterTimedEvent(event, done);
    }
    void UnRegisterTimedEvent(ITimedEvent& event) override { Controller::UnRegisterTimedEvent(event); }

    std::string id;
};

class TimedEventsTest : public AppTest {};

class TimedEventsAcrossLaunchesTest : public AppTest {
    bool StartsByItself() const override { return false; }
};

TEST_F(TimedEventsAcrossLaunchesTest, AnEventRunsOnWhileTheAppIsClosedAndFinishesOnceItHasACallback) {
    Harvest corn("corn"), oak("oak");
    Launch([&] {
        Controller::StartEvent(corn, 60);
        Controller::AddToEventTime(oak, 7200);
        // Has no effect, as oak is already running with 7200 s. It ends up with 7200 + 3610 - 5 =
        // 10805 s.
        Controller::StartEvent(oak, 1);
        Controller::AddToEventTime(oak, 3610);
        Controller::DeductFromEventTime(oak, 5);
        Make<Controller>();
        // A duration that is not a number, or an expiry too far off, is refused by throwing.
        EXPECT_THROW(Controller::StartEvent(Harvest("never"), NAN), ArgumentError);
        EXPECT_THROW(Controller::AddToEventTime(oak, 1e15), ArgumentError);
    });
    Launch([&] {
        Make<Controller>();
        // 10805 - 3600 = 7205 s, which is 2 h and 5 s; corn is at 60 - 3600 = -3540 s, or -59 min.
        EXPECT_EQ(Controller::GetRemainingTimeFormatted(oak), "2h 5s");
        EXPECT_EQ(Controller::GetRemainingTimeFormatted(corn), "-59m");
        Step();
        // Overdue but without a callback, so it stays active and waits for one.
        EXPECT_TRUE(Controller::IsEventActive(corn));
        int harvests = 0;
        Controller::RegisterTimedEvent(corn, [&] {
            ++harvests;
            // Removes the event from within its own callback, which the controller must survive
            // while it works through its events.
            Controller::RemoveTimedEvent(corn);
        });
        Make<Controller>();
        Step(2);
        Controller::ForceEventFinished(oak);
        EXPECT_EQ(harvests, 1);
        // Oak was forced to finish without a callback, so it remains in the list as expired, at
        // index 0.
        EXPECT_EQ(Controller::EditorGetStats()._expired, 1);
        EXPECT_EQ(Controller::EditorGetEventIdByIndex(0), "oak");
        EXPECT_EQ(Controller::EditorGetEventIdByIndex(1), std::nullopt);
    });
}

TEST_F(TimedEventsAcrossLaunchesTest, AnUnreadableRecordOrExpiryIsLoggedAndSurvived) {
    // The first record is broken JSON; the second parses, but holds a null item and an expiry that
    // is no date.
    for (const char* record :
         {"{oops", R"({"_eventItems": [null, {"_id": "corn", "_expiryDateTimeStr": "soon", "_isActive": true}]})"}) {
        Launch([&] {
            _engine->Store().SetString("TEC_SDGKLK", "D:STRING");
            _engine->Store().SetString("TEC_D", record);
            // The temporary is gone after this statement, so what is kept for the event must not
            // refer to it.
            Controller::RegisterTimedEvent(Harvest("corn"), [] {});
            Step();
            EXPECT_TRUE(_log.TakeError("cannot be read"));
            EXPECT_FALSE(Controller::IsEventActive(Harvest("corn")));
        });
    }
}

TEST_F(TimedEventsTest, AShortBreakResumesTheSessionAndALongOneBeginsAnother) {
    Trace trace;
    Sessions::_pOnBeginSession().Subscribe([&] { trace.push_back("begin"); });
    Sessions::_pOnEndSession().Subscribe([&] { trace.push_back("end"); });
    Sessions::_pOnResumeSession().Subscribe([&] { trace.push_back("resume"); });
    EXPECT_FALSE(Sessions::_pHasAlreadyBegunNewSession());
    // Seconds on either side of the limit that parts a resumed session from a new one.
    for (const double pause : {590, 610}) {
        StepSeconds(2);
        _engine->SetPaused(true);
        _clock->Skip(pause);
        _engine->SetPaused(false);
    }
    StepSeconds(1);
    EXPECT_THAT(trace, ElementsAre("begin", "resume", "end", "begin"));
    EXPECT_TRUE(Sessions::_pHasAlreadyBegunNewSession());
    // Only the last second belongs to the new session; together the sessions have 2 + 2 + 1 = 5 s,
    // without the pauses.
    EXPECT_NEAR(Sessions::_pSessionLength(), 1, 0.1);
    EXPECT_NEAR(Sessions::_pAllSessionsLength(), 5, 0.1);
}

TEST_F(TimedEventsTest, ASessionServiceMadeLateDecidesTheOpenOnce) {
    Step(2);
    int begins = 0;
    // The first use of the session events comes when the app has been open for two frames, and the
    // begin must still be heard, once.
    Sessions::_pOnBeginSession().Subscribe([&] { ++begins; });
    Step(2);
    EXPECT_EQ(begins, 1);
}

TEST_F(TimedEventsTest, AnIndexMustNameAnEvent) {
    TimedEventSystem events;
    events.StartEvent("corn", 1);
    EXPECT_EQ(events.GetEventByIndex(0)->_id, "corn");
    // With one event, 0 is the sole valid index; -1 and 1 lie just outside.
    for (const int index : {-1, 1}) EXPECT_THROW(events.GetEventByIndex(index), ArgumentError);
}

TEST(AutoEvent, AOneShotSubscriberHearsOnlyTheNextRaise) {
    KorviEngine::AutoEvent<int, char> event;
    std::string heard;
    event._pOnEvent.Subscribe([&](int, char letter) { heard += letter; });
    event._pOnNextEvent.Subscribe([&](int, char) {
        heard += '1';
        event._pOnNextEvent.Subscribe([&](int, char) { heard += '2'; });
    });
    for (char letter : {'a', 'b', 'c'}) event.OnEvent(0, letter);
    // The subscription made while a is being raised hears b, not a, and nobody renews it for c.
    EXPECT_EQ(heard, "a1b2c");
}

}  // namespace
