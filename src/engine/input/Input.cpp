/*
 * Answers questions about input from one `InputState` shared by the whole program. `BeginFrame`
 * moves that state on with the current source's events, and the queries only read it, so the
 * fingers and keys they show hold still between two calls of `BeginFrame`.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/input/InputState.h"

namespace {

InputSource* sSource = nullptr;

InputState& State() {
    static InputState state;
    return state;
}

float Between(Key negative, Key positive) {
    // Opposite keys held together cancel out: 1 - 1 = 0.
    return (Input::KeyHeld(positive) ? 1.0f : 0.0f) - (Input::KeyHeld(negative) ? 1.0f : 0.0f);
}

}  // namespace

namespace Input {

// The span points into the state's own list, so do not keep it past the next `BeginFrame`.
std::span<const Touch> Touches() { return State().Touches(); }
int TouchCount() { return static_cast<int>(Touches().size()); }
bool PointerPressed() { return State().PointerPressed(); }
Vector2 PointerPosition() { return State().PointerPosition(); }
bool KeyPressed(Key key) { return State().WasPressed(key); }
bool KeyHeld(Key key) { return State().IsHeld(key); }
bool BackPressed() { return KeyPressed(Key::Escape); }
std::u32string_view Typed() { return State().Typed(); }
WheelTurn Wheel() { return State().Wheel(); }
bool HasTiltSensor() { return sSource && sSource->HasTiltSensor(); }
Vector3 Gravity() { return State().Gravity(); }

Vector2 Direction(KeyCluster cluster) {
    if (cluster == KeyCluster::Wasd) return {Between(Key::A, Key::D), Between(Key::S, Key::W)};
    return {Between(Key::Left, Key::Right), Between(Key::Down, Key::Up)};
}

float Axis(std::string_view name) {
    const Vector2 both = Direction(KeyCluster::Wasd) + Direction(KeyCluster::Arrows);
    // D and Right together add up to 2, which is clamped to 1; D and Left give 0.
    if (name == "Horizontal") return std::clamp(both.x, -1.0f, 1.0f);
    if (name == "Vertical") return std::clamp(both.y, -1.0f, 1.0f);
    throw ArgumentError("There is no input axis named '" + std::string(name) + "'");
}

void CopyToClipboard(const std::string& text) {
    if (sSource) sSource->CopyToClipboard(text);
}

InputSource* SetSource(InputSource* source) {
    // Drops events still waiting and queues the releases, which the next `BeginFrame` applies
    // ahead of the new source's first events.
    State().ReleaseAll();
    return std::exchange(sSource, source);
}

void BeginFrame() { State().Advance(sSource); }

}  // namespace Input
