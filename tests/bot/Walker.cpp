#include "bot/Walker.h"

#include "bot/Sight.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMesh.h"

namespace {

constexpr float kCornerRadius = 0.25f;
constexpr float kShoveRadius = 0.7f;
constexpr float kRestingRadius = 0.5f;
constexpr float kBlockedSeconds = 1.5f;
/// Longer than any door takes. A trigger that has not answered by then wants to be left and entered again.
constexpr float kWaitingSeconds = 6;
constexpr float kSidestepSeconds = 0.8f;
/// Never brings the same direction round again.
constexpr float kSidestepTurn = 137.5f;

}  // namespace

void Walker::SetErrand(Vector3 position, const std::optional<Errand>& errand) {
    _errand = errand;
    _corner = 0;
    if (errand) NavMesh::CalculatePath(position, errand->place, NavMesh::kAllAreas, _path);
}

Vector3 Walker::Heading(Vector3 position) {
    if (!_errand) return Vector3::Zero();
    if (_sidestepSeconds > 0) {
        _sidestepSeconds -= Time::Delta();
        return _sidestep;
    }
    const std::optional<Vector3> shove = Shove(position);
    const Vector3 heading = shove ? *shove : AlongPath(position);
    WatchForStandstill(position, heading == Vector3::Zero());
    return heading;
}

Vector3 Walker::AlongPath(Vector3 position) {
    const std::vector<Vector3>& corners = _path.corners;
    while (_corner < corners.size() && GroundDistance(position, corners[_corner]) < kCornerRadius) ++_corner;
    return _corner < corners.size() ? Towards(position, corners[_corner]) : Vector3::Zero();
}

/// The place moves along with the crate, but is told only now and then: being ahead of it is as good as being on it.
std::optional<Vector3> Walker::Shove(Vector3 position) const {
    if (_errand->shove == Vector3::Zero()) return std::nullopt;
    const Vector3 ahead = _errand->place + _errand->shove * kShoveRadius;
    const bool isInPlace =
        std::min(GroundDistance(position, _errand->place), GroundDistance(position, ahead)) < kShoveRadius;
    return isInPlace ? std::optional(_errand->shove) : std::nullopt;
}

void Walker::WatchForStandstill(Vector3 position, bool hasArrived) {
    _restingSeconds += Time::Delta();
    if (GroundDistance(position, _restingPlace) > kRestingRadius) {
        _restingPlace = position;
        _restingSeconds = 0;
    }
    if (_restingSeconds < (hasArrived ? kWaitingSeconds : kBlockedSeconds)) return;
    _restingSeconds = 0;
    _sidestep = Quaternion::Euler({0, kSidestepTurn, 0}) * _sidestep;
    _sidestepSeconds = kSidestepSeconds;
}
