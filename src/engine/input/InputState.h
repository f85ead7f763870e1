#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSource.h"

/// Turns a stream of events into one frame's view of them.
class InputState {
public:
    InputState();

    void Advance(InputSource* source);

    /// Cancels every finger and lifts every key in the next frame.
    void ReleaseAll();

    std::span<const Touch> Touches() const { return _touches; }
    bool PointerPressed() const { return _pointerPressed; }
    Vector2 PointerPosition() const { return _pointerPosition; }
    bool IsHeld(Key key) const { return _held[static_cast<size_t>(key)]; }
    bool WasPressed(Key key) const { return IsHeld(key) && _changed[static_cast<size_t>(key)]; }
    std::u32string_view Typed() const { return _typed; }
    Input::WheelTurn Wheel() const { return _wheel; }
    Vector3 Gravity() const { return _gravity; }

private:
    using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

    void ForgetLastFrame();
    /// False when the event has to wait for the next frame.
    bool Apply(const InputEvent& event);
    bool ApplyFinger(const InputEvent& event);
    bool ApplyKey(Key key, bool isDown);

    std::vector<InputEvent> _events;
    std::vector<Touch> _touches;
    KeySet _held;
    KeySet _changed;
    std::u32string _typed;
    Input::WheelTurn _wheel;
    Vector3 _gravity{0, 0, -1};
    Vector2 _pointerPosition;
    int _pointerFingerId = 0;
    bool _pointerPressed = false;
};
