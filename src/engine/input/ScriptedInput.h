#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

/// Fingers and keys moved by code. What is asked of it happens at the start of the next frame.
class ScriptedInput : public InputSource {
public:
    void FingerDown(int fingerId, Vector2 position);
    void FingerMove(int fingerId, Vector2 position);
    void FingerUp(int fingerId, Vector2 position);
    void FingerCancel(int fingerId);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Type(std::u32string_view characters);
    void TurnWheel(Vector2 position, float notches);
    void Tilt(Vector3 gravity);

    const std::string& Clipboard() const { return _clipboard; }

    void Poll(std::vector<InputEvent>& events) override;
    bool HasTiltSensor() const override { return _wasTilted; }
    void CopyToClipboard(const std::string& text) override { _clipboard = text; }

private:
    std::vector<InputEvent> _events;
    std::string _clipboard;
    bool _wasTilted = false;
};
