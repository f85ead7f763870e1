/*
 * Turns the waypoints into a table of points with their distances from the start, so that a place
 * on the curve is found by length and not by spline parameter. Samples builds the table at first
 * use and keeps it; Length and PointAt rely on it having at least one entry.
 */
#include "engine/camera/CameraPath.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace {

constexpr int kSamplesPerSegment = 32;

}  // namespace

void CameraPath::Describe(TypeBuilder<CameraPath>& type) { type.Field("_waypoints", &CameraPath::_waypoints); }

float CameraPath::Length() const { return Samples().back().distance; }

Vector3 CameraPath::PointAt(float distance) const {
    const std::vector<Sample>& samples = Samples();
    // The first sample lies at 0 and the search is for at least 0, so next[-1] exists. As next is
    // strictly beyond, the two differ in distance even where waypoints coincide.
    const auto next = std::ranges::upper_bound(samples, std::max(0.f, distance), {}, &Sample::distance);
    if (next == samples.end()) return Object().TransformPoint(samples.back().point);
    const Sample& last = next[-1];
    const float t = Math::InverseLerp(last.distance, next->distance, distance);
    return Object().TransformPoint(Vector3::Lerp(last.point, next->point, t));
}

const std::vector<CameraPath::Sample>& CameraPath::Samples() const {
    if (!_samples.empty()) return _samples;
    _samples.push_back({0, _waypoints.empty() ? Vector3::Zero() : _waypoints.front()});
    for (int segment = 0; segment + 1 < std::ssize(_waypoints); ++segment) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vector3 point = SplinePoint(segment, static_cast<float>(i) / kSamplesPerSegment);
            _samples.push_back({_samples.back().distance + Vector3::Distance(_samples.back().point, point), point});
        }
    }
    return _samples;
}

/// A Catmull-Rom spline that leaves and arrives heading straight for the next waypoint.
Vector3 CameraPath::SplinePoint(int segment, float t) const {
    const Vector3 start = _waypoints[segment];
    const Vector3 end = _waypoints[segment + 1];
    const Vector3 chord = end - start;
    // The tangent at an inner waypoint is half the way between its neighbours: for 0, 10 and 30 it
    // is 15 on both sides of 10, so the segments join without a kink.
    const Vector3 leaving = segment > 0 ? (end - _waypoints[segment - 1]) / 2 : chord;
    const Vector3 arriving = segment + 2 < std::ssize(_waypoints) ? (_waypoints[segment + 2] - start) / 2 : chord;
    return start + chord * t + ((leaving - chord) * (1 - t) - (arriving - chord) * t) * (t * (1 - t));
}
