/*
 * Runs tweens on one object and compares its position, scale or alpha with values worked out from
 * the number of frames stepped, at 60 frames a second. Callbacks add words to _notes, so a test
 * can tell which of them ran and in what order. Most tests step a little past the end of a tween,
 * so that rounding in the summed frame times cannot decide the result. The same rules are then
 * checked for sequences, paths and tweens that come from content.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
protected:
    void Boot() override { _object = &SceneObject::Create("Object"); }

    // The word is copied into the callback, which runs later than this call. The fixture is held
    // by pointer and so has to outlive the tween.
    Tween::Callback Note(std::string what) {
        return [this, what] { _notes.push_back(what); };
    }

    float X() const { return _object->Position().x; }

    Ref<SceneObject> _object;
    std::vector<std::string> _notes;
};

TEST(TweenEaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    // Step is left out because it jumps by design. The loop relies on the smooth eases being
    // declared before it, so one added after Step would go untested.
    for (int ease = 0; ease < static_cast<int>(TweenEase::Step); ++ease) {
        float last = 0;
        for (int i = 0; i <= 1000; ++i) {
            const float value = Eased(static_cast<TweenEase>(ease), static_cast<float>(i) / 1000);
            // A change of up to 0.02 is allowed per thousandth of the way, which leaves room for
            // steep eases. As last begins at 0, the first round also checks the start.
            ASSERT_NEAR(value, last, 0.02f) << EnumName(static_cast<TweenEase>(ease)) << " at " << i;
            last = value;
        }
        EXPECT_EQ(last, 1);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnItsGoal) {
    Tweens::Move(_object, {10.3f, 0, 0}, 1)
        .SetEase(TweenEase::Linear)
        .SetDelay(0.5f)
        .OnStart(Note("start"))
        .OnComplete([this] { _notes.push_back(Tweens::IsTweening(_object) ? "still running" : "complete"); })
        .OnKill(Note("kill"));
    Step(15);
    // The move happens at frame 15, inside the 30 frames of delay, so the tween has to set out
    // from 2.3. At frame 60 it is halfway: 2.3 + 8 * 0.5 = 6.3.
    _object->SetPosition({2.3f, 0, 0});
    EXPECT_TRUE(Tweens::IsTweening(_object));
    Step(45);
    EXPECT_NEAR(X(), 6.3f, 1e-3f);
    Step(32);
    // The comparison is exact: the last step sets the goal itself and not a sum that comes close
    // to it.
    EXPECT_EQ(X(), 10.3f);
    EXPECT_THAT(_notes, ElementsAre("start", "complete", "kill"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    Tweens::Move(_object, {1, 0, 0}, 0.1f);
    Tweens::Scale(_object, {2, 2, 2}, 0.1f).SetUnscaledTime();
    Step(10);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(_object->LocalScale().x, 2);
}

TEST_F(TweenTest, KillStopsWhereItStandsAndCompleteJumpsToTheEnd) {
    Tweens::Move(_object, {6, 0, 0}, 1).SetEase(TweenEase::Linear).OnComplete(Note("no")).OnKill(Note("kill"));
    Step(30);
    Tweens::Kill(_object);
    Step(60);
    EXPECT_NEAR(X(), 3, 1e-3f);

    // The completion callback starts a new tween on the same object. Complete must not finish that
    // one too, so the object still counts as tweening and y is still 0.
    Tweens::Move(_object, {9, 0, 0}, 1).OnComplete([this] { Tweens::MoveY(_object, 1, 1).OnKill(Note("no")); });
    Tweens::Complete(_object);
    EXPECT_EQ(_object->Position(), (Vector3{9, 0, 0}));
    EXPECT_TRUE(Tweens::IsTweening(_object));
    EXPECT_THAT(_notes, ElementsAre("kill"));
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetAndSurvivesAFailingCallback) {
    SceneObject& other = SceneObject::Create("Other");
    // The object dies in the callback of its own tween while a second one is still running on it.
    // Neither may call its kill callback.
    Tweens::Move(_object, {1, 0, 0}, 0.1f).OnComplete([this] { DestroyNow(_object); }).OnKill(Note("no"));
    Tweens::Scale(_object, {2, 2, 2}, 1).OnKill(Note("no"));
    Tweens::Value(0, 1, 1, [](float) { throw std::runtime_error("broken setter"); });
    Tweens::Move(&other, {1, 0, 0}, 0.5f);
    Step(70);
    EXPECT_EQ(other.Position().x, 1);
    EXPECT_TRUE(_notes.empty());
    // The setter would be called in each of some 60 frames. A single error shows that a tween ends
    // as soon as its setter throws.
    EXPECT_EQ(_log.Errors().size(), 1u);
    EXPECT_TRUE(_log.TakeError("broken setter"));
}

TEST_F(TweenTest, PunchesAndJumpsReachTheirPeakAndComeBack) {
    float scale = 0;
    float height = 0;
    Tweens::PunchScale(_object, Vector3::One() * 0.2f, 0.25f);
    // The jump lasts twice as long as the punch, so its update callback can sample both peaks.
    // These are read once per frame, hence the tolerance.
    Tweens::Jump(_object, {4, 0, 0}, 0.75f, 1, 0.5f).SetEase(TweenEase::Linear).OnUpdate([&] {
        scale = std::max(scale, _object->LocalScale().x);
        height = std::max(height, _object->Position().y);
    });
    Step(32);
    EXPECT_NEAR(scale, 1.2f, 0.01f);
    EXPECT_NEAR(height, 0.75f, 0.01f);
    EXPECT_EQ(_object->LocalScale(), Vector3::One());
    EXPECT_EQ(_object->Position(), (Vector3{4, 0, 0}));
}

TEST_F(TweenTest, APathKeepsItsSpeedAndReportsEveryWaypoint) {
    // The repeated corner makes a stretch of no length, which must neither upset the speed nor
    // swallow a waypoint: index 1 and 2 are both reported.
    const std::vector<Vector3> corners{{0, 0, 0}, {4, 0, 0}, {4, 0, 0}, {4, 0, 12}};
    std::vector<int> reached;
    const Tween path = Tweens::FollowPath(_object, corners, 8, [&](int index) { reached.push_back(index); });
    Step(60);
    // At speed 8 one second covers 8 units: 4 along x to the corner and 4 more along z. The whole
    // path of 16 units takes two seconds.
    EXPECT_NEAR(Vector3::Distance(_object->Position(), {4, 0, 4}), 0, 1e-3f);
    Step(62);
    EXPECT_FALSE(path.IsActive());
    EXPECT_THAT(reached, ElementsAre(0, 1, 2, 3));
}

TEST_F(TweenTest, ASequencePlaysInTurnEvenWhenOneStepCoversItAll) {
    // Each call builds and starts a fresh sequence, as the first one is killed and the second
    // completed at once.
    const auto lunge = [this] {
        return Tweens::Sequence()
            .AppendInterval(0.5f)
            .Append(Tweens::Move(_object, {4, 0, 0}, 0.5f).OnComplete(Note("out")))
            .Join(Tweens::Scale(_object, {2, 2, 2}, 0.25f))
            .Append(Tweens::Move(_object, {2, 0, 0}, 1).SetEase(TweenEase::Linear))
            .OnComplete(Note("back"));
    };
    lunge();
    Step(29);
    EXPECT_EQ(X(), 0);
    Step(61);
    // Frame 90 is 1.5 seconds in. The pause and the way out took one second, so the way back is
    // half done, between 4 and 2.
    EXPECT_NEAR(X(), 3, 1e-3f);
    EXPECT_EQ(_object->LocalScale().x, 2);
    Tweens::Kill(_object);
    Step(60);
    EXPECT_THAT(_notes, ElementsAre("out"));

    // Completing passes through the whole sequence in one go, and the inner "out" still has to
    // come before "back".
    lunge().Complete();
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(_notes, ElementsAre("out", "out", "back"));
}

TEST_F(TweenTest, AnEndlessContentTweenSwingsUntilItIsRewound) {
    SceneObject& lever = Spawn(R"({"position": [1, 0, 0], "components": {"TweenAnimation": {
        "_to": [2, 0, 0], "_relative": true, "_duration": 0.5, "_ease": "Linear", "_loops": -1, "_loop": "Yoyo"}}})");
    auto& tween = *lever.GetComponent<TweenAnimation>();
    tween.Play();
    Step(105);
    // The goal is relative, so the swing runs between 1 and 3. After 105 frames, or 1.75 seconds,
    // 3.5 swings have passed, which is the middle.
    EXPECT_NEAR(lever.Position().x, 2, 1e-3f);
    tween.Complete();
    tween.Rewind();
    // The extra step shows that the tween stays at rest after rewinding.
    Step();
    EXPECT_EQ(lever.Position().x, 1);
}

TEST_F(TweenTest, AFlashThatHidesItselfPlaysAlikeEachTimeItIsShown) {
    SceneObject& flash = Spawn(R"({"active": false, "components": {"CanvasGroup": {}, "TweenAnimation": {
        "_kind": "Fade", "_value": 0, "_from": true, "_delay": 0.25, "_duration": 0.5, "_ease": "Linear",
        "_playOnEnable": true, "_onComplete": [{"target": ".", "method": "SetActive", "argument": false}]}}})");
    for (int showing = 0; showing < 2; ++showing) {
        flash.SetActive(true);
        // The starting alpha of 0 applies as soon as the object is shown, before the delay, or the
        // flash would be seen at full strength for a moment.
        EXPECT_EQ(flash.GetComponent<CanvasGroup>()->Alpha(), 0);
        Step(30);
        // Of the 0.5 seconds passed, 0.25 went to the delay, so the fade is half done. The second
        // round gets the same value only if the first left alpha at its full end value.
        EXPECT_NEAR(flash.GetComponent<CanvasGroup>()->Alpha(), 0.5f, 1e-3f);
        Step(17);
        EXPECT_FALSE(flash.IsActiveSelf());
    }
}

}  // namespace
