/*
 * Moves an object along straight lines through waypoints at an even speed and can report the
 * waypoints it reaches. The constructor gives each corner its distance from the start; `Apply`
 * turns progress into a distance, places the object there and then calls back for the corners
 * passed. `FollowPath` hands the finished tween to `TweenScheduler`.
 */
#include <algorithm>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenPlayback.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/tween/Tweens.h"

namespace {

class PathPlayback : public TweenPlayback {
public:
    PathPlayback(SceneObject& object, std::span<const Vector3> waypoints, float speed,
                 std::function<void(int)> onWaypoint)
        : TweenPlayback(0), _object(&object), _onWaypoint(std::move(onWaypoint)) {
        _corners.push_back({object.Position(), 0});
        for (const Vector3 point : waypoints) {
            // From the origin through (3, 0, 0) and (3, 4, 0) the distances are 0, 3 and 7; a
            // speed of 2 then takes 3.5 seconds.
            _corners.push_back({point, Length() + Vector3::Distance(_corners.back().point, point)});
        }
        _duration = speed > 0 ? Length() / speed : 0;
        settings.ease = TweenEase::Linear;
        settings.target = object.Handle();
    }

    bool IsOrphaned() const override { return !_object || TweenPlayback::IsOrphaned(); }

private:
    struct Corner {
        Vector3 point;
        float distance;
    };

    float Length() const { return _corners.back().distance; }

    void Apply(float progress) override {
        const float distance = Math::Clamp01(progress) * Length();
        _object->SetPosition(PointAt(distance));
        // One step may pass several corners, and a callback may end the tween on the way.
        while (_onWaypoint && IsActive() && _nextCorner < _corners.size() &&
               _corners[_nextCorner].distance <= distance) {
            // Corner 0 is the start, so corner 1 is reported as waypoint 0. The index only grows,
            // so moving back and forth reports nothing twice.
            _onWaypoint(static_cast<int>(_nextCorner++) - 1);
        }
    }

    Vector3 PointAt(float distance) const {
        // Finds the first corner strictly beyond: at 5, with corners at 0, 3 and 7, it is the one
        // at 7, and the point lies halfway from the one at 3. The corner at 0 is never beyond, so
        // `next[-1]` exists.
        const auto next = std::ranges::upper_bound(_corners, distance, {}, &Corner::distance);
        if (next == _corners.end()) return _corners.back().point;
        const Corner& last = next[-1];
        return Vector3::Lerp(last.point, next->point, Math::InverseLerp(last.distance, next->distance, distance));
    }

    Ref<SceneObject> _object;
    std::function<void(int)> _onWaypoint;
    /// Where the object stood, then the waypoints.
    std::vector<Corner> _corners;
    size_t _nextCorner = 1;
};

}  // namespace

Tween Tweens::FollowPath(SceneObject* object, std::span<const Vector3> waypoints, float speed,
                         std::function<void(int)> onWaypoint) {
    if (!object) return {};
    const auto tween = std::make_shared<PathPlayback>(*object, waypoints, speed, std::move(onWaypoint));
    TweenScheduler::Add(tween);
    return Tween(tween);
}
