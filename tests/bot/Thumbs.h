#pragma once

#include <optional>

#include "engine/input/ScriptedInput.h"
#include "engine/math/Vector3.h"

class Joystick;
class SceneObject;

/// The bot's only way to act. While it lives it is the engine's input. It runs no frames: what is asked of it between
/// two frames is passed on by `Commit`.
class Thumbs {
public:
    Thumbs();
    ~Thumbs();
    Thumbs(const Thumbs&) = delete;
    Thumbs& operator=(const Thumbs&) = delete;

    /// Directions on the ground, for the next frame only. Without one, that thumb lifts.
    void Walk(Vector3 direction) { _left.push = direction.XZ(); }
    void Aim(Vector3 direction) { _right.push = direction.XZ().Normalized(); }

    /// Takes three frames, in which both sticks are let go.
    void Tap(Vector2 point);
    void Tap(const SceneObject& control);
    bool IsTapping() const { return _tapPoint.has_value(); }

    void Commit();

private:
    struct Thumb {
        int finger = 0;
        Vector2 push;
        /// Where it came down, for as long as it is down.
        std::optional<Vector2> origin;
    };
    enum class TapStage { LetGo, Press, Lift };

    void Work(Thumb& thumb, const Joystick* stick);
    void ContinueTap();

    ScriptedInput _script;
    InputSource* _replaced;
    Thumb _left{0, {}, {}};
    Thumb _right{1, {}, {}};
    std::optional<Vector2> _tapPoint;
    TapStage _tapStage = TapStage::LetGo;
};
