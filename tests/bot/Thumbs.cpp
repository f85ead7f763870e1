/*
 * Turns wishes to walk, aim or tap into finger events of a scripted input. Walk, Aim and Tap
 * merely store what is wanted, and Commit, called once per frame, passes it on. A tap takes
 * precedence over both sticks until it is finished.
 */
#include "bot/Thumbs.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/slots/Joystick.h"

namespace {

// The left thumb uses this finger too, which is why a tap begins with a stage that only lets go.
constexpr int kTappingFinger = 0;

Rect ScreenRectOf(const SceneObject& object) { return object.GetComponentInParent<RectTransform>()->ScreenRect(); }

}  // namespace

Thumbs::Thumbs() : _replaced(Input::SetSource(&_script)) {}

Thumbs::~Thumbs() { Input::SetSource(Engine::Exists() ? _replaced : nullptr); }

void Thumbs::Tap(Vector2 point) {
    // A tap under way is not redirected; the new one is dropped.
    if (IsTapping()) return;
    _tapPoint = point;
    _tapStage = TapStage::LetGo;
}

void Thumbs::Tap(const SceneObject& control) { Tap(ScreenRectOf(control).Center()); }

void Thumbs::Commit() {
    const ScreenLayerJoystick* sticks = ScreenLayerJoystick::_pInstance();
    const bool canSteer = sticks && sticks->_pIsShowing() && !IsTapping();
    // Without a stick, Work lifts the thumb. This runs before ContinueTap, so the finger is free
    // before it presses.
    Work(_left, canSteer ? sticks->_pJoystickLeft() : nullptr);
    Work(_right, canSteer ? sticks->_pJoystickRight() : nullptr);
    if (IsTapping()) ContinueTap();
}

void Thumbs::Work(Thumb& thumb, const Joystick* stick) {
    // Reading the push also clears it, so a direction has to be given again each frame.
    const Vector2 push = std::exchange(thumb.push, Vector2::Zero());
    if (!stick || push == Vector2::Zero()) {
        if (thumb.origin) _script.FingerUp(thumb.finger, *thumb.origin);
        thumb.origin.reset();
        return;
    }
    const Rect base = ScreenRectOf(*stick->Object().FindChild("Base"));
    // Half the base's width is a full push: with a base 200 wide, a push of 0.5 moves the finger
    // 50 from where it came down.
    if (thumb.origin) return _script.FingerMove(thumb.finger, *thumb.origin + push * (base.width / 2));
    thumb.origin = base.Center();
    // The first frame only touches down, and the push of that frame is not used.
    _script.FingerDown(thumb.finger, *thumb.origin);
}

void Thumbs::ContinueTap() {
    switch (_tapStage) {
        case TapStage::LetGo: _tapStage = TapStage::Press; break;
        case TapStage::Press:
            _script.FingerDown(kTappingFinger, *_tapPoint);
            _tapStage = TapStage::Lift;
            break;
        case TapStage::Lift:
            _script.FingerUp(kTappingFinger, *_tapPoint);
            // Ends the tap, so the sticks work again from the next Commit.
            _tapPoint.reset();
            break;
    }
}
