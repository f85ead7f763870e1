#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"

#include <algorithm>
#include <cmath>

#include "app/pools/PrefabPool.h"
#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/FreeSpot.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/PositionMarker.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/Pickup.h"

namespace {

constexpr float kPushPastCamera = 1.01f;
constexpr float kQuarterTurn = 1.5707964f;
/// In seconds: how soon a pin that makes way for another glides most of the way to its new place.
constexpr float kGlideTime = 0.05f;
/// Of the pickups and barrels in view, those that a pin makes way for, so that it does not seem to point at them.
constexpr size_t kMostThingsMadeWayFor = 12;
/// In metres: where a pickup's box or a barrel is seen, above the point it stands on.
constexpr float kThingMiddle = 0.4f;
/// In pins: how much room a thing in view keeps about its middle, so that a pin beside it is plainly apart.
constexpr float kThingRoom = 1.5f;
/// In pins: the gap kept between two pins, so that pins side by side read as so many and not as one heap.
constexpr float kPinGap = 0.2f;
/// In pins: how near an earlier pin's place a pin's must lie for that pin to count its target, and how near while it
/// already does, so that a pin does not come and go as its target's place wavers about the bound.
constexpr float kCountedWithin = 1.25f;
constexpr float kStaysCountedWithin = 1.6f;
/// In pins: how near a pin drawn on its edge must stand to count the targets of one that finds no room there.
constexpr float kCountedOnTheEdgeWithin = 4;
/// In pixels: how far a pin may stand off its edge's line and still be on it.
constexpr float kBandSlack = 1;

/// Keeps room for a thing in view that lies where a pin of `size` on the track could touch it. True when it does. One
/// just out of view keeps none: a pin beside it cannot seem to point at what cannot be seen.
bool TakeNearTheTrack(const Camera& camera, Vector3 foot, Rect track, Vector2 size, FreeSpot::Taken& taken) {
    const Vector2 room = size * kThingRoom;
    const Rect inner = track.Grown(-room);
    const Rect screen{0, 0, Display::Size().x, Display::Size().y};
    const Vector3 seen = camera.WorldToScreenPoint(foot + Vector3::Up() * kThingMiddle);
    const Vector2 at{seen.x, seen.y};
    if (taken.IsFull() || seen.z <= 0 || !screen.Contains(at) || inner.Contains(at)) return false;
    taken.Add({at.x - room.x / 2, at.y - room.y / 2, room.x, room.y});
    return true;
}

/// The band that a pin at `area` slides along: its edge of the track, from corner to corner. It is a pixel deeper on
/// each side than the pin, so that rounding never leaves the pin deeper than its band, which would not bind it.
Rect EdgeBand(Rect area, Rect track) {
    const Vector2 at = area.Center();
    const float toSide = std::min(std::abs(at.x - track.x), std::abs(at.x - track.XMax()));
    const float toTopOrBottom = std::min(std::abs(at.y - track.y), std::abs(at.y - track.YMax()));
    if (toTopOrBottom <= toSide) {
        return {track.x - area.width / 2, area.y - kBandSlack, track.width + area.width, area.height + 2 * kBandSlack};
    }
    return {area.x - kBandSlack, track.y - area.height / 2, area.width + 2 * kBandSlack, track.height + area.height};
}

/// How far a pin at `area` moves to be free of `taken` within `room`, or none where it cannot. It keeps to its own
/// place when that is free. Else it takes the free place nearest the one it took last, unless a free place nearer its
/// own is nearer by more than a pin, so that it does not swap sides as a panel grows over it.
std::optional<Vector2> FreeSlide(Rect area, Rect room, std::span<const Rect> taken, std::optional<Vector2> last) {
    const auto nearestFrom = [&](Vector2 from) -> std::optional<Vector2> {
        const Rect at{area.x + from.x, area.y + from.y, area.width, area.height};
        const std::optional<Vector2> free = FreeSpot::NearestSlide(at, room, taken);
        return free ? std::optional(from + *free) : std::nullopt;
    };
    const std::optional<Vector2> home = nearestFrom(Vector2::Zero());
    if (!last || (home && *home == Vector2::Zero())) return home;
    const std::optional<Vector2> kept = nearestFrom(*last);
    if (!kept || !home) return kept ? kept : home;
    return kept->Length() <= home->Length() + area.width ? kept : home;
}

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
    // Once for each mission's scene: the layer shows again after every dialogue.
    MissionSceneManager* scene = MissionSceneManager::_pInstance();
    if (scene == _pickupsScene) return;
    _pickupsScene = scene;
    _pickups = Scenes::FindComponents<Pickup>(Inactive::Include);
    _barrels = Scenes::FindComponents<ExplosiveBarrel>(Inactive::Include);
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

/// After the frame's animations, so that a panel that grows is kept off as it is drawn.
void ScreenLayerPositionMarkers::OnLateFrame() {
    if (_rootRect && _mainCamera) KeepPinsApart();
}

void ScreenLayerPositionMarkers::KeepPinsApart() {
    const Rect track = _rootRect->ScreenRect();
    const Rect local = _rootRect->LocalRect();
    const auto firstShown = std::ranges::find_if(_markerLookup, &ScreenLayerPositionMarkers::IsShown);
    if (local.width <= 0 || local.height <= 0 || firstShown == _markerLookup.end()) return;
    const Vector2 pixelsPerUnit{track.width / local.width, track.height / local.height};
    const Vector2 size = Vector2::Scale(firstShown->marker->_pPointerRect()->Size(), pixelsPerUnit);
    CountPinsThatPointOneWay(size);

    FreeSpot::Taken taken;
    for (const Ref<KeepClear>& clear : Engine::Get<UiRegistry>().clears) {
        if (!IsPin(clear->Object())) clear->ForEachScreenRect([&](Rect shown) { taken.Add(shown); });
    }
    TakeThingsInView(track, size, taken);

    // A pin glides as it makes way for another, but never over a panel, a thing in view or a pin drawn before it.
    const float glide = 1 - std::exp(-Time::UnscaledDelta() / kGlideTime);
    const Rect screen{0, 0, Display::Size().x, Display::Size().y};
    for (Tracked& tracked : _markerLookup) {
        if (tracked.count == 0) {
            tracked.wasShown = false;
            continue;
        }
        const Vector2 corner = tracked.home - size / 2;
        const Rect area{corner.x, corner.y, size.x, size.y};
        const std::span<const Rect> others = taken.All();
        const std::optional<Vector2> last = tracked.wasShown ? std::optional(tracked.placed) : std::nullopt;
        const Rect band = EdgeBand(area, track);
        std::optional<Vector2> free = FreeSlide(area, band, others, last);
        tracked.isOnTheEdge = free.has_value();
        if (!free && CountOnTheEdge(tracked, band, size)) {
            tracked.wasShown = false;
            continue;
        }
        if (!free) free = FreeSlide(area, screen, others, last);
        const Vector2 slide = free.value_or(Vector2::Zero());
        tracked.placed = slide;

        const Vector2 wanted{slide.x / pixelsPerUnit.x, slide.y / pixelsPerUnit.y};
        const Vector2 glided = Vector2::LerpUnclamped(tracked.slide, wanted, glide);
        const Vector2 drawn = Vector2::Scale(glided, pixelsPerUnit);
        const Rect shown{area.x + drawn.x, area.y + drawn.y, size.x, size.y};
        const bool isCovered = std::ranges::any_of(others, [&](Rect other) { return other.Overlaps(shown); });
        tracked.slide = tracked.wasShown && !isCovered ? glided : wanted;
        tracked.wasShown = true;
        tracked.marker->ShowPinAt(tracked.slide);
        const Vector2 at = Vector2::Scale(tracked.slide, pixelsPerUnit);
        taken.Add(Rect{area.x + at.x, area.y + at.y, size.x, size.y}.Grown(size * kPinGap));
    }
    for (const Tracked& tracked : _markerLookup) {
        if (IsShown(tracked)) tracked.marker->ShowCount(tracked.count);
    }
}

/// Targets that lie one way, as a warehouse full of cans, read as one way to go, not as a row of pins: the first pin
/// of them counts them all, each within about a pin of where it stands.
void ScreenLayerPositionMarkers::CountPinsThatPointOneWay(Vector2 pinSize) {
    for (size_t i = 0; i < _markerLookup.size(); ++i) {
        Tracked& pin = _markerLookup[i];
        pin.count = 0;
        if (!IsShown(pin)) continue;
        pin.home = pin.marker->_pRect()->ScreenRect().Center();
        const auto countsIt = [&](const Tracked& other) {
            const float within = other.marker == pin.countedBy ? kStaysCountedWithin : kCountedWithin;
            return other.count > 0 && Vector2::Distance(other.home, pin.home) <= pinSize.x * within;
        };
        const auto counter = std::find_if(_markerLookup.begin(), _markerLookup.begin() + i, countsIt);
        if (counter == _markerLookup.begin() + i) {
            pin.count = 1;
            pin.countedBy = nullptr;
        } else {
            ++counter->count;
            pin.countedBy = counter->marker;
        }
    }
}

/// A pin that finds no room on its edge, where others and the panels take it all, would stand out in the view over
/// what is in it. The nearest pin of that edge counts its targets instead, when it is near enough to point their way:
/// one drawn on the edge if there is one, or else the one that stands out already.
bool ScreenLayerPositionMarkers::CountOnTheEdge(Tracked& pin, Rect band, Vector2 pinSize) {
    const auto distance = [&](const Tracked& other) { return Vector2::Distance(other.home, pin.home); };
    const auto isBetter = [&](const Tracked& other, const Tracked* best) {
        if (!best) return true;
        if (other.isOnTheEdge != best->isOnTheEdge) return other.isOnTheEdge;
        return distance(other) < distance(*best);
    };
    Tracked* nearest = nullptr;
    for (Tracked& other : _markerLookup) {
        if (&other == &pin) break;
        const bool mayCount = other.count > 0 && band.Contains(other.home);
        if (mayCount && distance(other) <= pinSize.x * kCountedOnTheEdgeWithin && isBetter(other, nearest)) {
            nearest = &other;
        }
    }
    if (!nearest) return false;
    nearest->count += pin.count;
    pin.count = 0;
    return true;
}

bool ScreenLayerPositionMarkers::IsShown(const Tracked& tracked) {
    return tracked.marker->Object().IsActiveSelf() && tracked.marker->_pRect() && tracked.marker->_pPointerRect();
}

void ScreenLayerPositionMarkers::TakeThingsInView(Rect track, Vector2 size, FreeSpot::Taken& taken) const {
    size_t added = 0;
    const auto take = [&](const SceneObject& thing) {
        if (added < kMostThingsMadeWayFor && TakeNearTheTrack(*_mainCamera, thing.Position(), track, size, taken)) {
            ++added;
        }
    };
    for (const Ref<Pickup>& pickup : _pickups) {
        if (pickup && pickup->_pIsActive() && pickup->Object().IsActiveInHierarchy()) take(pickup->Object());
    }
    for (const Ref<ExplosiveBarrel>& barrel : _barrels) {
        if (barrel && !barrel->_pHasExploded() && barrel->Object().IsActiveInHierarchy()) take(barrel->Object());
    }
}

bool ScreenLayerPositionMarkers::IsPin(const SceneObject& object) const {
    const SceneObject* marker = object.Parent();
    return marker && marker->Parent() == &_rootRect->Object();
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
