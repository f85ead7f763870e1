#pragma once

#include <functional>
#include <span>

#include "engine/math/Quaternion.h"
#include "engine/tween/Tween.h"

class SceneObject;

/// How a punch swings back to rest.
struct PunchShape {
    /// Swings a second.
    int vibrato = 10;
    /// How far the swings pass beyond the rest value, from 0 to 1.
    float elasticity = 1;
};

/// Starts tweens. Each has the object that it changes as its target; a null object gives an empty handle.
namespace Tweens {

Tween Value(float from, float to, float seconds, std::function<void(float)> set);

Tween Move(SceneObject* object, Vector3 to, float seconds);
Tween MoveY(SceneObject* object, float y, float seconds);
Tween LocalMove(SceneObject* object, Vector3 to, float seconds);
Tween Scale(SceneObject* object, Vector3 to, float seconds);

/// Turns take the shortest way.
Tween Rotate(SceneObject* object, Quaternion to, float seconds);
Tween LocalRotate(SceneObject* object, Quaternion to, float seconds);
Tween LookAt(SceneObject* object, Vector3 point, float seconds);
/// Turns by Euler angles of any size about the object's own axes.
Tween Spin(SceneObject* object, Vector3 degrees, float seconds);

Tween Jump(SceneObject* object, Vector3 to, float height, int jumps, float seconds);
Tween LocalJump(SceneObject* object, Vector3 to, float height, int jumps, float seconds);

Tween PunchScale(SceneObject* object, Vector3 punch, float seconds, PunchShape shape = {});
Tween PunchPosition(SceneObject* object, Vector3 punch, float seconds, PunchShape shape = {});
Tween PunchRotation(SceneObject* object, Vector3 degrees, float seconds, PunchShape shape = {});

/// Moves in straight lines from where the object stands through `waypoints`, at `speed` units a second. `onWaypoint`
/// gets the index of each as it is reached, the first too when the object already stands on it.
Tween FollowPath(SceneObject* object, std::span<const Vector3> waypoints, float speed,
                 std::function<void(int)> onWaypoint = {});

TweenSequence Sequence();

/// A tween that is waiting out its delay counts.
bool IsTweening(const EngineObject* target);
void Kill(const EngineObject* target);
void Complete(const EngineObject* target);

}  // namespace Tweens
