/*
 * Queues scripted fingers, keys and characters as events and hands them over in call order at the
 * next `Poll`. Calls check nothing; `InputState` decides in which frame an event shows.
 */
#include "engine/input/ScriptedInput.h"

using Kind = InputEvent::Kind;

void ScriptedInput::FingerDown(int fingerId, Vector2 position) {
    _events.push_back({.kind = Kind::FingerDown, .fingerId = fingerId, .position = position});
}

void ScriptedInput::FingerMove(int fingerId, Vector2 position) {
    _events.push_back({.kind = Kind::FingerMove, .fingerId = fingerId, .position = position});
}

void ScriptedInput::FingerUp(int fingerId, Vector2 position) {
    _events.push_back({.kind = Kind::FingerUp, .fingerId = fingerId, .position = position});
}

// Carries no position, since a cancelled finger stays where it was last seen.
void ScriptedInput::FingerCancel(int fingerId) {
    _events.push_back({.kind = Kind::FingerCancel, .fingerId = fingerId});
}

void ScriptedInput::KeyDown(Key key) { _events.push_back({.kind = Kind::KeyDown, .key = key}); }

void ScriptedInput::KeyUp(Key key) { _events.push_back({.kind = Kind::KeyUp, .key = key}); }

void ScriptedInput::Type(std::u32string_view characters) {
    for (const char32_t character : characters) _events.push_back({.kind = Kind::Character, .character = character});
}

void ScriptedInput::TurnWheel(Vector2 position, float notches) {
    _events.push_back({.kind = Kind::Wheel, .position = position, .wheel = notches});
}

void ScriptedInput::Tilt(Vector3 gravity) {
    // Set at once, so `HasTiltSensor` is true even before the event is polled.
    _wasTilted = true;
    _events.push_back({.kind = Kind::Tilt, .gravity = gravity});
}

void ScriptedInput::Poll(std::vector<InputEvent>& events) {
    // Appends, because the list may already hold events waiting from an earlier frame.
    events.insert(events.end(), _events.begin(), _events.end());
    // Emptied so that no event is handed over twice.
    _events.clear();
}
