#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"

#include <algorithm>
#include <cmath>

#include "app/pools/PrefabPool.h"
#include "engine/core/Display.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/PositionMarker.h"

namespace {

constexpr float kPushPastCamera = 1.01f;
constexpr float kQuarterTurn = 1.5707964f;

}  // namespace

void ScreenLayerPositionMarkers::Describe(TypeBuilder<ScreenLayerPositionMarkers>& type) {
    type.Base<ScreenBase>()
        .Field("_pool", &ScreenLayerPositionMarkers::_pool)
        .Field("_rootRect", &ScreenLayerPositionMarkers::_rootRect);
}

void ScreenLayerPositionMarkers::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    if (_pool) _pool->Initialize();
}

void ScreenLayerPositionMarkers::OnShowScreen() {
    ScreenBase::OnShowScreen();
    _mainCamera = Camera::Main();
}

void ScreenLayerPositionMarkers::AddMarker(SceneObject* trackedTransform) {
    const auto isTracked = [&](const Tracked& tracked) { return tracked.target == trackedTransform; };
    if (!trackedTransform || std::ranges::any_of(_markerLookup, isTracked)) return;
    if (auto* marker = Widgets::TakeSlot<PositionMarker>(_pool, _rootRect)) {
        _markerLookup.push_back({trackedTransform, marker});
        if (_mainCamera) PlaceMarker(_markerLookup.back(), _rootRect->LocalRect());
    }
}

void ScreenLayerPositionMarkers::RemoveMarker(SceneObject* trackedTransform) {
    if (trackedTransform) Release(trackedTransform);
}

void ScreenLayerPositionMarkers::ClearMarkers() {
    if (_pool) _pool->ReturnAllToPool();
    _markerLookup.clear();
}

void ScreenLayerPositionMarkers::Release(const SceneObject* target) {
    std::erase_if(_markerLookup, [&](const Tracked& tracked) {
        if (tracked.target != target) return false;
        _pool->ReturnToPool(&tracked.marker->Object());
        return true;
    });
}

void ScreenLayerPositionMarkers::OnFrame() {
    ScreenBase::OnFrame();
    Release(nullptr);
    if (!_rootRect || !_mainCamera) return;
    const Rect bounds = _rootRect->LocalRect();
    for (const Tracked& tracked : _markerLookup) PlaceMarker(tracked, bounds);
}

void ScreenLayerPositionMarkers::PlaceMarker(const Tracked& tracked, Rect bounds) const {
    float angle = 0;
    bool isOnScreen = false;
    const Vector2 seenAt = WorldToScreenPointProjected(*_mainCamera, tracked.target->Position());
    const Vector2 edge = ScreenPointEdgeClamp(seenAt, 0, angle, isOnScreen);
    const Vector2 screen = Display::Size();

    const PositionMarker& marker = *tracked.marker;
    if (!marker._pRect() || !marker._pPointerRect()) return;
    marker._pRect()->SetAnchoredPosition(
        {bounds.x + edge.x * bounds.width / screen.x, bounds.y + edge.y * bounds.height / screen.y});
    marker._pPointerRect()->Object().SetLocalEulerAngles({0, 0, -angle});
    marker.Object().SetActive(!isOnScreen);
}

Vector2 ScreenLayerPositionMarkers::WorldToScreenPointProjected(const Camera& camera, Vector3 point) {
    const Vector3 forward = camera.Object().Forward();
    const float depth = Vector3::Dot(forward, point - camera.Object().Position());
    if (depth <= 0) point -= forward * (depth * kPushPastCamera);
    const Vector3 projected = camera.WorldToScreenPoint(point);
    return {projected.x, projected.y};
}

Vector2 ScreenLayerPositionMarkers::ScreenPointEdgeClamp(Vector2 screenPos, float edgeBuffer, float& angleDeg,
                                                         bool& onScreen) {
    const Vector2 screen = Display::Size();
    onScreen = screenPos.x > 0 && screenPos.x < screen.x && screenPos.y > 0 && screenPos.y < screen.y;

    const Vector2 centre = screen / 2;
    const Vector2 direction = (screenPos - centre).Normalized();
    const float angle = std::atan2(direction.x, direction.y);
    angleDeg = angle * Math::kRadToDeg;

    const float toTopOrBottom = std::abs((centre.y - edgeBuffer) / std::cos(angle));
    const float toSide = std::abs((centre.x - edgeBuffer) / std::cos(angle + kQuarterTurn));
    return centre + direction * std::min(toTopOrBottom, toSide);
}
