/*
 * Lets a bot act frame by frame until the player has walked 3 units, and fails with the bot's
 * account if 7200 frames do not suffice.
 */
#include "play/soak/SoakTest.h"

#include "game/characters/player/Player.h"

namespace {

constexpr int kPatienceFrames = 120 * 60;
constexpr float kWalk = 3;
/// Any more in a frame, and the player was put there.
constexpr float kLongestStride = 0.5f;

}  // namespace

testing::AssertionResult SoakTest::FindsAWayOn() {
    Bot bot({.outings = {{"MissionYard", 1}}, .buysUpgrades = true});
    Sight sight;
    Vector3 position;
    float walked = 0;
    for (int frame = 0; walked < kWalk; ++frame) {
        if (frame == kPatienceFrames) return testing::AssertionFailure() << "There is no way on.\n" << bot.Account();
        bot.Act();
        Step();
        sight.Refresh();
        if (!sight.player) continue;
        // The position moves on even when the stride is not counted, so a jump is left out once
        // and walking is measured from the new place.
        const float stride = GroundDistance(std::exchange(position, sight.Position()), sight.Position());
        if (stride < kLongestStride) walked += stride;
    }
    bot.Rest();
    Step();
    return testing::AssertionSuccess();
}
