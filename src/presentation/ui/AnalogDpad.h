/*
 * Turns two axis values into pressed states, edges and events for four directions. `OnUpdate`
 * feeds each `Direction` once, and the getters and events all derive from its present and previous
 * state.
 */
#pragma once

#include <string>

#include "engine/core/Event.h"

/// Reads two analog axes as the four directions of a d-pad. Its owner calls `OnUpdate` once a frame.
class AnalogDpad {
public:
    static constexpr char HORZ_AXIS_DEFAULT[] = "Horizontal";
    static constexpr char VERT_AXIS_DEFAULT[] = "Vertical";
    // The comparison is inclusive, and negated for left and down. A threshold has to stay above 0,
    // or a centred axis would count as pressed both ways.
    static constexpr float PRESS_VALUE_THRESHOLD_DEFAULT = 0.9f;

    explicit AnalogDpad(std::string horzAxis = HORZ_AXIS_DEFAULT, std::string vertAxis = VERT_AXIS_DEFAULT,
                        float pressValueThreshold = PRESS_VALUE_THRESHOLD_DEFAULT)
        : _horzAxis(std::move(horzAxis)), _vertAxis(std::move(vertAxis)), _pressValueThreshold(pressValueThreshold) {}

    void OnUpdate();

    bool _pIsPressedUp() const { return _up.isPressed; }
    bool _pIsPressedDown() const { return _down.isPressed; }
    bool _pIsPressedLeft() const { return _left.isPressed; }
    bool _pIsPressedRight() const { return _right.isPressed; }

    // An edge lasts from one `OnUpdate` to the next, so a second call in the same frame with
    // unchanged axes would clear it.
    bool _pIsJustPressedUp() const { return _up.IsJustPressed(); }
    bool _pIsJustPressedDown() const { return _down.IsJustPressed(); }
    bool _pIsJustPressedLeft() const { return _left.IsJustPressed(); }
    bool _pIsJustPressedRight() const { return _right.IsJustPressed(); }

    bool _pIsJustReleasedUp() const { return _up.IsJustReleased(); }
    bool _pIsJustReleasedDown() const { return _down.IsJustReleased(); }
    bool _pIsJustReleasedLeft() const { return _left.IsJustReleased(); }
    bool _pIsJustReleasedRight() const { return _right.IsJustReleased(); }

    // Raised inside `OnUpdate`, at most one for each direction in a call.
    Event<> _pOnJustPressedUp;
    Event<> _pOnJustReleasedUp;
    Event<> _pOnJustPressedDown;
    Event<> _pOnJustReleasedDown;
    Event<> _pOnJustPressedLeft;
    Event<> _pOnJustReleasedLeft;
    Event<> _pOnJustPressedRight;
    Event<> _pOnJustReleasedRight;

private:
    struct Direction {
        // `std::exchange` stores the new state and hands back the old one. Fed true, true and
        // false, a fresh direction is just pressed, then neither, then just released.
        void Set(bool isNowPressed) { wasPressed = std::exchange(isPressed, isNowPressed); }
        bool IsJustPressed() const { return isPressed && !wasPressed; }
        bool IsJustReleased() const { return wasPressed && !isPressed; }
        void Announce(const Event<>& onPressed, const Event<>& onReleased) const;

        bool isPressed = false;
        // Both flags start false, so an axis already pushed at the first update counts as just
        // pressed.
        bool wasPressed = false;
    };

    std::string _horzAxis;
    std::string _vertAxis;
    float _pressValueThreshold;
    Direction _up;
    Direction _down;
    Direction _left;
    Direction _right;
};
