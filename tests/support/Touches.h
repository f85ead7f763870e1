#pragma once

#include <optional>

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"

class Component;
class SceneObject;

/// The player's hands. While one lives it is the engine's only input. Each call runs the frames that it takes, so what
/// it causes has happened when it returns. Points are pixels from the bottom left.
class Touches {
public:
    /// A point, or the middle of a UI object. Using an object that a finger there would not reach fails the test.
    struct Target {
        Target(Vector2 at) : point(at) {}
        Target(float x, float y) : point{x, y} {}
        Target(const SceneObject& aimedAt) : object(&aimedAt) {}
        Target(const Component& aimedAt);

        Vector2 point;
        const SceneObject* object = nullptr;
    };

    Touches();
    ~Touches();
    Touches(const Touches&) = delete;
    Touches& operator=(const Touches&) = delete;

    /// Whether a tap on the middle of the object would land on it, and if not, why: it is hidden, off the screen,
    /// covered or switched off, or no event system is enabled.
    static testing::AssertionResult CanTap(const SceneObject& object);
    static Vector2 CentreOf(const SceneObject& object);

    /// These use a finger that is not down already.
    void Tap(Target target);
    void Hold(Target target, float seconds);
    void Drag(Target from, Vector2 by, int frames = 10);

    /// Fingers are numbered from 0, and any number may be down at once.
    void Down(Target target, int finger = 0);
    void MoveTo(Vector2 point, int finger = 0);
    void MoveBy(Vector2 pixels, int finger = 0);
    void Up(int finger = 0);
    bool IsDown(int finger = 0) const { return PositionOf(finger).has_value(); }

    void Stroke(Key key);
    void KeyDown(Key key);
    void KeyUp(Key key);
    void Back() { Stroke(Key::Escape); }
    void Type(std::u32string_view characters);

    /// For several things in one frame: it runs no frames of its own.
    ScriptedInput& Script() { return _script; }

private:
    static std::optional<Vector2> PositionOf(int finger);
    int FreeFinger() const;

    ScriptedInput _script;
    InputSource* _replaced;
};
