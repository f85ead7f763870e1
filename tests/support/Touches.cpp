/*
 * Plays a player's fingers and keys by feeding a scripted source to the engine's input. Each event
 * is followed by a frame, so the engine has taken it in before the next one. Moves and lifts read
 * the finger's place back from the engine's touches, and a target that is an object is checked and
 * turned into a point when the finger goes down.
 */
#include "support/Touches.h"

#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace {

void RunFrame() { Engine::Current().RunFrame(); }

}  // namespace

Touches::Target::Target(const Component& aimedAt) : object(&aimedAt.Object()) {}

// _script is declared ahead of _replaced, so it is built before the engine gets its address.
Touches::Touches() : _replaced(Input::SetSource(&_script)) {}

// The replaced source may have gone with the engine, so it is put back only while an engine
// exists.
Touches::~Touches() { Input::SetSource(Engine::Exists() ? _replaced : nullptr); }

// Without a rectangle to measure, the result is the bottom left corner, (0, 0).
Vector2 Touches::CentreOf(const SceneObject& object) {
    Canvas::LayOutAll();
    const auto* rectangle = object.GetComponentInParent<RectTransform>();
    return rectangle ? rectangle->ScreenRect().Center() : Vector2::Zero();
}

testing::AssertionResult Touches::CanTap(const SceneObject& object) {
    const auto cannot = [&] { return testing::AssertionFailure() << object.Path() << " cannot be tapped: "; };
    EventSystem* events = EventSystem::Current();
    if (!events) return cannot() << "no event system is enabled";
    if (!object.IsActiveInHierarchy()) return cannot() << "it is inactive";

    const Vector2 centre = CentreOf(object);
    if (!Rect::FromMinMax({}, Display::Size()).Contains(centre)) return cannot() << "it is off the screen";
    const SceneObject* hit = events->HitAt(centre);
    if (!hit) return cannot() << "a finger there meets nothing";
    // The hit may lie inside the object, like a label on a button, or be a parent that the object
    // is part of.
    if (!hit->IsWithin(object) && !object.IsWithin(*hit)) return cannot() << hit->Path() << " is in the way";

    const auto* control = object.GetComponent<Control>();
    // For a control a hit on a parent is not enough, as the touch would miss the control itself.
    if (control && !hit->IsWithin(object)) return cannot() << "a finger passes through it to " << hit->Path();
    if (control && !control->IsInteractable()) return cannot() << "it is not interactable";
    return testing::AssertionSuccess();
}

void Touches::Tap(Target target) { Hold(target, 0); }

void Touches::Hold(Target target, float seconds) {
    const int finger = FreeFinger();
    Down(target, finger);
    // With 0 seconds this loop runs no frame, so a tap takes two: one for down and one for up.
    for (const float end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) RunFrame();
    Up(finger);
}

void Touches::Drag(Target from, Vector2 by, int frames) {
    const int finger = FreeFinger();
    Down(from, finger);
    // A drag by 100 pixels in 10 frames moves 10 in each, and takes 12 frames with the down and
    // the up.
    for (int i = 0; i < frames; ++i) MoveBy(by / static_cast<float>(frames), finger);
    Up(finger);
}

void Touches::Down(Target target, int finger) {
    Canvas::LayOutAll();
    if (target.object) {
        // A failed check marks the test as failed but does not stop it; the finger still goes
        // down.
        EXPECT_TRUE(CanTap(*target.object));
        target.point = CentreOf(*target.object);
    }
    _script.FingerDown(finger, target.point);
    RunFrame();
}

void Touches::MoveTo(Vector2 point, int finger) {
    _script.FingerMove(finger, point);
    RunFrame();
}

// Throws std::bad_optional_access when the finger is not down.
void Touches::MoveBy(Vector2 pixels, int finger) { MoveTo(PositionOf(finger).value() + pixels, finger); }

void Touches::Up(int finger) {
    _script.FingerUp(finger, PositionOf(finger).value_or(Vector2::Zero()));
    RunFrame();
}

void Touches::Stroke(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Touches::KeyDown(Key key) {
    _script.KeyDown(key);
    RunFrame();
}

void Touches::KeyUp(Key key) {
    _script.KeyUp(key);
    RunFrame();
}

void Touches::Type(std::u32string_view characters) {
    _script.Type(characters);
    RunFrame();
}

std::optional<Vector2> Touches::PositionOf(int finger) {
    for (const Touch& touch : Input::Touches()) {
        // A touch that is over may still be listed; its finger counts as free.
        if (touch.fingerId == finger && !touch.IsOver()) return touch.position;
    }
    return std::nullopt;
}

int Touches::FreeFinger() const {
    int finger = 0;
    while (IsDown(finger)) ++finger;
    return finger;
}
