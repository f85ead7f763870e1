/*
 * Checks delayed calls, frame waits and animation helpers by stepping the engine and counting what
 * has run. Callbacks from Count share the fixture's _calls, while calls made through member
 * pointers are counted in Metronome. Step counts rely on roughly sixty frames to a second, so 58
 * steps fall just short of a one-second delay and 62 go just past it.
 */
#include "foundation/extensions/InvokeExtensions.h"

#include "engine/animation/Animation.h"
#include "engine/core/Time.h"
#include "foundation/extensions/AnimationExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace Extensions;

struct Metronome : Component {
    void Tick() { ++ticks; }
    void Ring() { ++rings; }

    int ticks = 0;
    int rings = 0;
};

class InvokeExtensionsTest : public EngineTest {
protected:
    std::function<void()> Count() {
        return [this] { ++_calls; };
    }

    /// Slides its object from x = 1 to x = 3 in a second.
    Animation& MakeSlider() {
        // The clip is written before the spawn that names it. Each key is a time followed by x, y
        // and z.
        WriteContent("clips/Slide.json",
                     R"({"ease": "Linear", "tracks": {"": {"position": [[0, 1, 0, 0], [1, 3, 0, 0]]}}})");
        return *Spawn(R"({"components": {"Animation": {"_clips": ["clips/Slide"]}}})").GetComponent<Animation>();
    }

    int _calls = 0;
};

TEST_F(InvokeExtensionsTest, RealTimeDelaysRunWhileTheGameIsPaused) {
    auto& owner = Make<Metronome>();
    // At scale 0 game time stands still, so only delays measured in real time can come due. Of the
    // three started here, the stopped one must not count.
    Time::SetScale(0);
    DoWithDelay(owner, 1, Count());
    Invoke_TimeScaleIndependent(owner, Count(), 1);
    RoutineHandle stopped = DoWithDelay(owner, 1, Count());
    StopCoroutine(&owner, stopped);
    Step(58);
    EXPECT_EQ(_calls, 0);
    Step(4);
    EXPECT_EQ(_calls, 2);
    EXPECT_FALSE(stopped);
}

TEST_F(InvokeExtensionsTest, FrameWaitsCountFromTheCall) {
    auto& owner = Make<Metronome>();
    DoOnNextFrame(owner, Count());
    // A wait of 0 runs within the call itself, giving 1 before any step. The first step adds
    // DoOnNextFrame and the wait of 1, giving 3, and the second adds the last.
    for (const int frames : {0, 1, 2}) Invoke_AfterFrames(owner, Count(), frames);
    for (const int expected : {1, 3, 4}) {
        EXPECT_EQ(_calls, expected);
        Step();
    }
}

TEST_F(InvokeExtensionsTest, AnInactiveTargetStartsNothing) {
    auto& owner = Make<Metronome>();
    owner.Object().SetActive(false);
    EXPECT_FALSE(DoOnNextFrame(owner, Count()));
    // A null callback on an inactive target is turned down silently; the same call with a real
    // callback logs an error.
    EXPECT_FALSE(DoWithDelay(owner, 1, nullptr));
    EXPECT_TRUE(_log.Errors().empty());
    EXPECT_FALSE(DoWithDelay(owner, 1, Count()));
    EXPECT_TRUE(_log.TakeError("DoWithDelay() - target was not active in hierarchy"));
}

TEST_F(InvokeExtensionsTest, CancellingOneMethodLeavesTheOthers) {
    auto& owner = Make<Metronome>();
    // Ticks fall at 0.4 and 0.8 seconds; the one due at 1.2 is cancelled at 1, while the ring at
    // 1.5 still comes.
    InvokeRepeating(owner, &Metronome::Tick, 0.4f);
    Invoke(owner, &Metronome::Ring, 1.5f);
    StepSeconds(1);
    CancelInvoke(owner, &Metronome::Tick);
    StepSeconds(1);
    EXPECT_EQ(std::pair(owner.ticks, owner.rings), std::pair(2, 1));
}

TEST_F(InvokeExtensionsTest, AClipCanBeHeldAtEitherEnd) {
    Animation& slider = MakeSlider();
    SetToLastFrameOfAnim(slider);
    // A frame passes before each check, so the pose has to hold and not play on.
    Step();
    EXPECT_EQ(slider.Object().Position().x, 3);
    SetToFirstFrameOfAnim(slider, "Slide");
    Step();
    EXPECT_EQ(slider.Object().Position().x, 1);
}

TEST_F(InvokeExtensionsTest, AClipPlaysInRealTimeWhileTheGameIsPaused) {
    Animation& slider = MakeSlider();
    Time::SetScale(0);
    slider.StartRoutine(PlayUnscaledTime(&slider, Count()));
    Step(30);
    // Half a second is half the slide, x = 2. One frame moves about 0.033, which the tolerance
    // covers.
    EXPECT_NEAR(slider.Object().Position().x, 2, 0.05);
    EXPECT_TRUE(StepUntil([this] { return _calls == 1; }, 0.7f));
    EXPECT_EQ(slider.Object().Position().x, 3);
}

}  // namespace
