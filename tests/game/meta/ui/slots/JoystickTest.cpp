/*
 * Touches a joystick built from JSON and checks where its base and tip go and what input it gives,
 * from press through drag to release.
 */
#include "game/meta/ui/slots/Joystick.h"

#include "engine/ui/RectTransform.h"
#include "support/GameTest.h"
#include "support/Touches.h"

namespace {

using JoystickTest = GameTest;

TEST_F(JoystickTest, FloatsUnderTheFingerAndReturnsToRest) {
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}}, "children": [
        {"name": "Area", "components": {
            "RectTransform": {"size": [600, 600]}, "Joystick": {"_rect": ".", "_base": "./Base", "_tip": "./Base/Tip"}},
         "children": [{"name": "Base", "components": {"RectTransform": {"size": [200, 200], "position": [0, -100]}},
                       "children": [{"name": "Tip", "components": {"RectTransform": {"size": [50, 50]}}}]}]}]})");
    Joystick& stick = *canvas.GetComponentInChildren<Joystick>();
    const auto placeOf = [&](const char* name) {
        return canvas.FindDescendant(name)->GetComponent<RectTransform>()->AnchoredPosition();
    };
    Touches touches;
    Step();

    // The press is 40 right of and 60 above the area's centre, so the base, which rests at (0,
    // -100), has to move to (40, 60).
    const Vector2 press = Touches::CentreOf(stick.Object()) + Vector2{40, 60};
    touches.Down(press);
    EXPECT_LT(Vector2::Distance(placeOf("Base"), {40, 60}), 0.01);
    EXPECT_LT(stick.GetInputVector().Length(), 0.001);

    // The base is 200 wide, so its radius is 100 and a drag of 50 gives 0.5.
    touches.MoveTo(press + Vector2{50, 0});
    EXPECT_LT(Vector2::Distance(stick.GetInputVector(), {0.5f, 0}), 0.001);
    // Beyond the rim only the direction counts: (150, 150) is cut to length 1, about 0.7071 on
    // each axis, which puts the tip at 70.71.
    touches.MoveTo(press + Vector2{150, 150});
    EXPECT_LT(Vector2::Distance(stick.GetInputVector(), {0.7071f, 0.7071f}), 0.001);
    EXPECT_LT(Vector2::Distance(placeOf("Tip"), {70.71f, 70.71f}), 0.1);

    touches.Up();
    EXPECT_EQ(stick.GetInputVector(), Vector2::Zero());
    EXPECT_EQ(placeOf("Base"), (Vector2{0, -100}));

    touches.Down(press);
    touches.MoveBy({50, 0});
    // The finger is still down, so the input must be cleared without waiting for a release.
    stick.SetEnabled(false);
    EXPECT_EQ(stick.GetInputVector(), Vector2::Zero());
}

}  // namespace
