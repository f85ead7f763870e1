#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector3.h"

class InputSource;

/// What the player is doing in this frame. On a desktop the mouse is a finger. However quick a tap or a key stroke is,
/// its going down and its coming up fall in different frames.
namespace Input {

/// The fingers on the screen, oldest first, with those that left it in this frame.
std::span<const Touch> Touches();
int TouchCount();

/// Any finger went down in this frame, also while others are held.
bool PointerPressed();

/// Of the finger that went down last, in pixels from the bottom left.
Vector2 PointerPosition();

bool KeyPressed(Key key);
bool KeyHeld(Key key);

/// The device's back key; Escape on a keyboard.
bool BackPressed();

/// Where the held keys of a cluster point: each axis is -1, 0 or 1.
Vector2 Direction(KeyCluster cluster);

/// "Horizontal" or "Vertical", from both clusters: -1 to 1. Any other name throws `ArgumentError`.
float Axis(std::string_view name);

/// The characters typed in this frame, with the keys of `EditKey` among them.
std::u32string_view Typed();

struct WheelTurn {
    Vector2 position;
    float notches = 0;
};
WheelTurn Wheel();

bool HasTiltSensor();

/// The direction of gravity in the device's frame; (0, 0, -1) at rest, as on a desktop.
Vector3 Gravity();

void CopyToClipboard(const std::string& text);

/// Replaces the source, which the caller keeps alive, and gives the one before. Whatever was held is let go.
InputSource* SetSource(InputSource* source);

/// Takes in what the source has gathered. The engine calls it at the start of each frame.
void BeginFrame();

}  // namespace Input
