#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Key.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

/// Editing keys, as they appear among typed characters.
namespace EditKey {
constexpr char32_t kLeft = 0x02;
constexpr char32_t kCopy = 0x03;
constexpr char32_t kRight = 0x06;
constexpr char32_t kBackspace = 0x08;
constexpr char32_t kEnter = 0x0A;
constexpr char32_t kDelete = 0x7F;
}  // namespace EditKey

struct InputEvent {
    enum class Kind { FingerDown, FingerMove, FingerUp, FingerCancel, KeyDown, KeyUp, Character, Wheel, Tilt };

    Kind kind = Kind::FingerDown;
    int fingerId = 0;
    Vector2 position{};
    Key key = Key::A;
    char32_t character = 0;
    /// Notches away from the user.
    float wheel = 0;
    Vector3 gravity{};
};

/// Where input comes from: the window, or a script.
class InputSource {
public:
    virtual ~InputSource() = default;

    /// Appends what has happened since the last call, oldest first. Called once a frame.
    virtual void Poll(std::vector<InputEvent>& events) = 0;

    virtual bool HasTiltSensor() const { return false; }
    virtual void CopyToClipboard(const std::string& text) = 0;
};
