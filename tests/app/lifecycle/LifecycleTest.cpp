/*
 * Checks what the app keeps and reports as it opens, pauses, closes and starts again. Tests of
 * `RestartTest` call `Launch` themselves, so one test can span two runs over the same saved data;
 * the others start with a running engine. Time moves only through steps and the fake clock, so
 * expected durations can be worked out from the steps.
 */
#include "app/AppTest.h"
#include "app/lifecycle/AppOpenCloseEvents.h"
#include "app/lifecycle/FirstLaunchChecker.h"
#include "app/lifecycle/RunFromMain.h"
#include "app/lifecycle/SafeTimer.h"
#include "app/lifecycle/StaticComponentMessages.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "savedata/PlayerPrefsUtils.h"
#include "savedata/SaveDataGroup.h"

namespace {

using LifecycleTest = AppTest;

class RestartTest : public AppTest {
    bool StartsByItself() const override { return false; }
};

// About 0.033 s, the slack for frames at the edges of a measured span.
constexpr float kTwoFrames = 2.0f / 60;

TEST_F(RestartTest, TheNextLaunchFindsWhatWasSavedOnClosing) {
    Launch([&] {
        // Static, so both timers still exist when the body has returned and the launch closes.
        static SafeTimer played("play-time", false, true);
        static SafeTimer stopped("stopped", false, true);
        Make<FirstLaunchChecker>();
        EXPECT_TRUE(FirstLaunchChecker::_pIsFirstLaunch());
        EXPECT_FALSE(AppOpenCloseEvents::_pHasAppClosedTime());
        // Written from inside the save event, so the value must still make it into the save that
        // raised the event.
        SaveDataFacade::_pOnSave().Subscribe([] { SaveDataFacade::SetLong("live", INT64_MIN); });
        SaveDataFacade::SetString("name", "Ünal", SaveDataFacade::CreateSaveDataGroup("G"));
        StepSeconds(1);
        stopped.Pause();
        StepSeconds(2);
    });
    Launch([&] {
        Make<FirstLaunchChecker>();
        EXPECT_FALSE(FirstLaunchChecker::_pIsFirstLaunch());
        EXPECT_EQ(SaveDataFacade::GetLong("live"), INT64_MIN);
        EXPECT_EQ(SaveDataFacade::CreateSaveDataGroup("G")->GetString("name"), "Ünal");
        // The hyphen of "play-time" becomes an underscore in the key. This timer ran for 1 + 2 = 3
        // s, while the other was paused after 1 s.
        EXPECT_NEAR(PlayerPrefsUtils::GetFloat("SAFETIMER_play_time", 0), 3, kTwoFrames);
        const SafeTimer stopped("stopped", false, true);
        EXPECT_TRUE(stopped._pIsPaused());
        EXPECT_NEAR(stopped._pTimeSecs(), 1, kTwoFrames);
        EXPECT_NEAR(AppOpenCloseEvents::_pAppOpenTimeSpan().TotalSeconds(), 3, kTwoFrames);
        // One hour less the 3 s that the first launch was open.
        EXPECT_NEAR(AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds(), 3600 - 3, 1);
    });
}

TEST_F(RestartTest, AnAppKilledInTheBackgroundHasAlreadySaved) {
    const auto playAndPause = [&] {
        const SafeTimer timer("t", false, true);
        StepSeconds(1);
        // Pauses while the timer is still alive, since the launch is then killed and the saved
        // second has to come from the pause.
        _engine->SetPaused(true);
    };
    Launch(playAndPause, Ending::Killed);
    Launch([&] { EXPECT_NEAR(SafeTimer("t", false, true)._pTimeSecs(), 1, kTwoFrames); });
}

TEST_F(LifecycleTest, OpensAndClosesAlternate) {
    std::string seen;
    AppOpenCloseEvents::_pOnAppOpen().Subscribe([&] { seen += '('; });
    AppOpenCloseEvents::_pOnAppClose().Subscribe([&] { seen += ')'; });
    // The rejected second instance must not double the marks in `seen`.
    Make<AppOpenCloseEvents>();
    EXPECT_TRUE(_log.TakeError("[AppOpenCloseEvents] Singleton instance already exists"));
    Step(2);
    _engine->SetPaused(true);
    _engine->SetPaused(false);
    Step();
    _engine->SetPaused(true);
    // The app is already closed by the pause, so stopping the engine adds no third ')'.
    StopEngine();
    EXPECT_EQ(seen, "()()");
}

TEST_F(LifecycleTest, ATimerIgnoresTheCalendarTheTimeScaleAndTheBackground) {
    SafeTimer timer("t", false, true);
    auto shortLived = std::make_unique<SafeTimer>("other", false, true);
    Step(31);
    // One timer going away must not disturb the one still running.
    shortLived.reset();
    _engine->SetPaused(true);
    _clock->Skip(1000);
    _clock->SetUtcDate(DateTime::From(2001, 1, 1));
    _engine->SetPaused(false);
    Time::SetScale(0);
    Step(31);
    // The expected second is 60 frames, though 62 were stepped: one frame in each run of 31 adds
    // nothing. The tolerance is far below a frame, so one frame too many would show.
    EXPECT_NEAR(timer._pTimeSecs(), 1, 1e-3);

    timer.Reset(true);
    Step(5);
    // Still 0 after five frames, so `Reset(true)` leaves the timer paused.
    EXPECT_EQ(timer._pTimeSecs(), 0);
}

TEST_F(LifecycleTest, AnotherKeyCanShowThatThisIsNoFirstLaunch) {
    // Holds 0 on purpose: the presence of the key decides, not its value.
    PlayerPrefsUtils::SetInt("OLD", 0);
    Spawn(R"({"components": {"FirstLaunchChecker": {"_altCheckPlayerPrefsKey": "OLD"}}})");
    EXPECT_FALSE(FirstLaunchChecker::_pIsFirstLaunch());
    EXPECT_FALSE(PlayerPrefsUtils::HasKey("FLC_HDFL"));
}

TEST_F(LifecycleTest, NextFrameCallbacksRunOnceAndFirst) {
    using namespace StaticComponentMessages;
    std::string seen;
    _OnUpdate.Subscribe([&] { seen += '.'; });
    _OnNextUpdate.Subscribe([&] {
        seen += 'a';
        _OnNextUpdate.Subscribe([&] { seen += 'b'; });
    });
    Step(3);
    // The callback added during the first raise waits for the second frame, giving "a." then "b."
    // and a bare "." for the third.
    EXPECT_EQ(seen, "a.b..");
}

TEST_F(LifecycleTest, SubscribersThatThrowDoNotStopTheNextSave) {
    int saves = 0;
    const auto fail = [] { throw InvalidOperationError("broken"); };
    SaveDataFacade::_pOnSave().Subscribe([&] { ++saves; });
    SaveDataFacade::_pOnSave().Subscribe(fail);
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(fail);
    AppOpenCloseEvents::_pOnAppClose().Subscribe(fail);
    Step();
    for (const bool isPaused : {true, false, true}) _engine->SetPaused(isPaused);
    // Two pauses make two saves, although a subscriber throws in the first one.
    EXPECT_EQ(saves, 2);

    // Starts as true, so a callback that is not called fails the test as well.
    bool hasSaved = true;
    SaveDataFacade::Save([&](bool success) { hasSaved = success; });
    EXPECT_FALSE(hasSaved);
    EXPECT_TRUE(_log.TakeError("broken"));
}

TEST_F(LifecycleTest, TheMainSceneLeavesItsMark) {
    EXPECT_FALSE(RunFromMain::_pDidRunFromMain());
    EXPECT_TRUE(_log.Take(LogKind::Warning, "[RunFromMain] Did not run from Main"));
    // The mark is left by the component and outlasts it.
    DestroyNow(&Make<RunFromMain>());
    EXPECT_TRUE(RunFromMain::_pDidRunFromMain());
}

}  // namespace
