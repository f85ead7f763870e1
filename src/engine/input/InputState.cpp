/*
 * Applies input events to the state of fingers and keys, one frame at a time. `Advance` clears
 * what belonged to the last frame, polls the source and applies what it can. An event that would
 * hide an earlier change to the same key or finger stays queued for the next frame.
 */
#include "engine/input/InputState.h"

#include <algorithm>

using Kind = InputEvent::Kind;

InputState::InputState() {
    _events.reserve(64);
    _touches.reserve(10);
}

void InputState::Advance(InputSource* source) {
    ForgetLastFrame();
    if (source) source->Poll(_events);

    size_t waiting = 0;
    for (const InputEvent& event : _events) {
        // Waiting events close up at the front in their old order, and the next poll appends
        // behind them. Down, up and down of one key in a single poll thus take three frames.
        if (!Apply(event)) _events[waiting++] = event;
    }
    _events.resize(waiting);
}

void InputState::ReleaseAll() {
    _events.clear();
    // A finger already over gets a cancel too, but it is forgotten before that is applied, and the
    // cancel is then ignored.
    for (const Touch& touch : _touches) _events.push_back({.kind = Kind::FingerCancel, .fingerId = touch.fingerId});
    for (size_t key = 0; key < _held.size(); ++key) {
        if (_held[key]) _events.push_back({.kind = Kind::KeyUp, .key = static_cast<Key>(key)});
    }
}

void InputState::ForgetLastFrame() {
    // Finished fingers are removed one frame late, so that their last phase can be seen.
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    _changed.reset();
    _typed.clear();
    _wheel = {};
    _pointerPressed = false;
}

bool InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp: return ApplyKey(event.key, event.kind == Kind::KeyDown);
        case Kind::Character: _typed += event.character; return true;
        case Kind::Wheel: _wheel = {event.position, _wheel.notches + event.wheel}; return true;
        case Kind::Tilt: _gravity = event.gravity; return true;
        default: return ApplyFinger(event);
    }
}

bool InputState::ApplyFinger(const InputEvent& event) {
    const auto touch = std::ranges::find(_touches, event.fingerId, &Touch::fingerId);
    if (touch == _touches.end()) {
        // Events of a finger that is not down, such as mouse moves without a button, are dropped
        // rather than queued.
        if (event.kind != Kind::FingerDown) return true;
        _touches.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
        _pointerPressed = true;
        _pointerFingerId = event.fingerId;
        _pointerPosition = event.position;
        return true;
    }
    if (touch->phase == TouchPhase::Began || touch->IsOver()) return false;
    if (event.kind == Kind::FingerCancel) {
        touch->phase = TouchPhase::Cancelled;
        return true;
    }

    // Several moves in a frame add up: x from 10 to 15 to 12 gives 5 - 3 = 2.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Moved;
    if (event.fingerId == _pointerFingerId) _pointerPosition = event.position;
    return true;
}

bool InputState::ApplyKey(Key key, bool isDown) {
    const auto index = static_cast<size_t>(key);
    if (_changed[index]) return false;
    // A second down of a held key is no change, so it neither counts as a press nor delays the
    // release.
    _changed[index] = _held[index] != isDown;
    _held[index] = isDown;
    return true;
}
