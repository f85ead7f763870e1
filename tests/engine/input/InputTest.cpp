/*
 * Checks how queued device events turn into the state that a frame sees. Each test puts events
 * into a ScriptedInput, calls Input::BeginFrame to take them in and then asks Input. Nothing
 * changes for the game until BeginFrame runs, so the number of those calls is part of each test.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/input/ScriptedInput.h"

namespace {

class InputTest : public testing::Test {
protected:
    InputTest() { Input::SetSource(&_script); }
    // Input is shared by all tests and holds a pointer to _script, so it must let go before that
    // member is destroyed.
    ~InputTest() override { Input::SetSource(nullptr); }

    ScriptedInput _script;
};

TEST_F(InputTest, TwoTapsWithinOneFrameAreSeenOneStepAtATime) {
    for (const float x : {10.0f, 50.0f}) {
        _script.FingerDown(0, {x, 10});
        _script.FingerMove(0, {x + 1, 10});
        _script.FingerUp(0, {x + 2, 10});
    }
    // Six events spread over four frames. The move to 11 shares a frame with the lift at 12, so no
    // frame shows it, but a press and its release stay apart.
    const std::pair<TouchPhase, float> expected[] = {
        {TouchPhase::Began, 10}, {TouchPhase::Ended, 12}, {TouchPhase::Began, 50}, {TouchPhase::Ended, 52}};
    for (const auto& [phase, x] : expected) {
        Input::BeginFrame();
        ASSERT_EQ(Input::TouchCount(), 1);
        EXPECT_EQ(Input::Touches()[0].phase, phase);
        EXPECT_EQ(Input::Touches()[0].position.x, x);
    }
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTest, AFingerGoingDownBesideAHeldOneIsThePointersPress) {
    _script.FingerDown(0, {10, 10});
    Input::BeginFrame();
    // The second frame ends the first finger's press, which leaves it merely held.
    Input::BeginFrame();
    EXPECT_FALSE(Input::PointerPressed());

    _script.FingerDown(1, {300, 200});
    // The held finger moves in the same frame, and the pointer must still be where the new finger
    // landed.
    _script.FingerMove(0, {20, 20});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerPressed());
    EXPECT_EQ(Input::PointerPosition(), (Vector2{300, 200}));
}

TEST_F(InputTest, AKeyStrokeWithinOneFrameIsPressedOnce) {
    _script.KeyDown(Key::Escape);
    _script.KeyUp(Key::Escape);
    Input::BeginFrame();
    // The key is already up again by now, so the press has to be remembered for one whole frame.
    EXPECT_TRUE(Input::BackPressed());
    Input::BeginFrame();
    EXPECT_FALSE(Input::BackPressed());
    EXPECT_FALSE(Input::KeyHeld(Key::Escape));
}

TEST_F(InputTest, AxesReadBothClusters) {
    for (const Key key : {Key::D, Key::Right, Key::Down}) _script.KeyDown(key);
    Input::BeginFrame();
    // D and Right are both down, yet the axis stays at 1 instead of adding up to 2.
    EXPECT_EQ(Input::Axis("Horizontal"), 1);
    EXPECT_EQ(Input::Axis("Vertical"), -1);
    EXPECT_THROW(Input::Axis("Sideways"), ArgumentError);
}

TEST_F(InputTest, ReplacingTheSourceLetsGoOfEverything) {
    _script.FingerDown(0, {10, 10});
    _script.KeyDown(Key::W);
    Input::BeginFrame();

    Input::SetSource(nullptr);
    Input::BeginFrame();
    // The touch is reported once more as cancelled, so whoever follows it learns that it is over.
    EXPECT_EQ(Input::Touches()[0].phase, TouchPhase::Cancelled);
    EXPECT_FALSE(Input::KeyHeld(Key::W));
}

}  // namespace
