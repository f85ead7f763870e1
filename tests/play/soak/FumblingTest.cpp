/*
 * Takes turns between random input and real play until a set time has passed, and demands after
 * each round that nothing was logged as an error. FumbleFor lifts its fingers and PlayFor rests
 * its bot before it returns, so neither leaves input behind for the other. Their choices come from
 * one generator seeded with the test parameter, so one more or one fewer draw changes the rest of
 * the run.
 */
#include "engine/core/Display.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "play/soak/SoakTest.h"
#include "support/Touches.h"

namespace {

constexpr int kFingers = 3;
constexpr std::pair<int, int> kScreenSizes[] = {{1280, 720}, {2400, 1080}, {1024, 768}, {720, 1280}, {320, 200}};

/// Spells of random touches, back keys, pauses and resizes take turns with spells of real play, which lead to new
/// screens to fumble on.
class FumblingSoak : public SoakTest, public testing::WithParamInterface<int> {
protected:
    void FumbleFor(float seconds) {
        Touches touches;
        for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end; Step(_random.Range(0, 12))) {
            Fumble(touches);
        }
        // The touches end with this call, so a finger still down could not be lifted later.
        for (int finger = 0; finger < kFingers; ++finger) {
            if (touches.IsDown(finger)) touches.Up(finger);
        }
    }

    void PlayFor(float seconds) {
        Agenda agenda = WholeGame();
        // Drops the first zero, one or two outings, so that play starts at different missions. The
        // agenda must have at least two.
        agenda.outings.erase(agenda.outings.begin(), agenda.outings.begin() + _random.Range(0, 3));
        Bot bot(agenda);
        for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end; Step()) bot.Act();
        bot.Rest();
        Step();
    }

    RandomGenerator _random{static_cast<uint64_t>(GetParam())};

private:
    void Fumble(Touches& touches) {
        const int finger = _random.Range(0, kFingers);
        // One roll decides everything. Below 10 it goes back, pauses or resizes. Otherwise a
        // finger that is down moves below 40 and lifts from 40 on, and one that is up presses a
        // random point below 55 and a button from 55 on. An even roll also lifts it at once: 56
        // taps a button, 57 holds it.
        const int roll = _random.Range(0, 100);
        if (roll < 6) return touches.Back();
        if (roll < 8) return GoAwayAndReturn();
        if (roll < 10)
            return std::apply(Display::SetSize,
                              kScreenSizes[_random.Range(0, static_cast<int>(std::size(kScreenSizes)))]);
        if (touches.IsDown(finger)) return roll < 40 ? touches.MoveTo(AnyPoint(), finger) : touches.Up(finger);
        touches.Down(roll < 55 ? AnyPoint() : AnyButton(), finger);
        if (roll % 2 == 0 && touches.IsDown(finger)) touches.Up(finger);
    }

    void GoAwayAndReturn() {
        _engine->SetPaused(true);
        _engine->SetPaused(false);
    }

    // The size is read anew each time, so points follow a resize: 0.25 and 0.5 on 1280 by 720 give
    // 320 and 360.
    Vector2 AnyPoint() { return Vector2::Scale(Display::Size(), {_random.Value(), _random.Value()}); }

    Vector2 AnyButton() {
        const auto buttons = Scenes::FindComponents<Button>();
        return buttons.empty()
                   ? AnyPoint()
                   : Touches::CentreOf(buttons[_random.Range(0, static_cast<int>(buttons.size()))]->Object());
    }
};

TEST_P(FumblingSoak, BreaksNothingAndLeavesAWayOn) {
    StartEngine(GetParam());
    // Seeds 2 and 4 skip the tutorial, while 1 and 3 fumble through it.
    if (GetParam() % 2 == 0) SkipTutorial();
    const float minutes = IsLong() ? 30 : 1.5f;
    while (Time::UnscaledNow() < minutes * 60) {
        FumbleFor(_random.Range(1.f, 20.f));
        if (_random.Value() < 0.5f) {
            ASSERT_TRUE(FindsAWayOn());
        }
        PlayFor(_random.Range(0.f, 15.f));
        ASSERT_THAT(_log.Errors(), testing::IsEmpty())
            << "At " << Time::UnscaledNow() << " s in " << Scenes::Active().Name();
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, FumblingSoak, testing::Range(1, 5));

}  // namespace
