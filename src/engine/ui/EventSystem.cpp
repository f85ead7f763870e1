/*
 * Once a frame `RouteInput` turns touches and held direction keys into pointer routes, which last
 * between frames, and sends wheel turns straight to what they hit. A new route is refused while it
 * shares an object with one still held. Handlers run in the midst of this and may disable the
 * system, so `_isRouting` puts off emptying the lists until the loops over them are done.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/KeyThumb.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

namespace {

// Cluster value 0 becomes -1 and 1 becomes -2, which keeps key thumbs apart from fingers with ids
// of 0 or more.
int PointerIdOf(KeyCluster keys) { return -1 - static_cast<int>(keys); }

}  // namespace

EventSystem* EventSystem::Current() {
    const auto& enabled = Engine::Get<UiRegistry>().eventSystems;
    return enabled.empty() ? nullptr : enabled.front().Get();
}

// Added at the back, so the front stays the one enabled longest ago, which `Current` returns.
void EventSystem::OnEnable() { Engine::Get<UiRegistry>().eventSystems.push_back(this); }

void EventSystem::OnDisable() {
    std::erase(Engine::Get<UiRegistry>().eventSystems, this);
    // A handler that disables it is still running on one of the routes.
    if (!_isRouting) CancelAll();
}

SceneObject* EventSystem::HitAt(Vector2 screenPoint) {
    const RectTransform* hit = _order.HitAt(screenPoint);
    return hit ? &hit->Object() : nullptr;
}

void EventSystem::RouteInput() {
    ReadTouches();
    _isRouting = true;
    for (PointerRoute& finger : _fingers) {
        finger.ForgetHidden();
        // A finger missing from this frame's touches will not report its own end, so its route is
        // cancelled here.
        if (std::ranges::count(_touches, finger.PointerId(), &Touch::fingerId) == 0) finger.Cancel();
    }
    for (const Touch& touch : _touches) {
        // Asked again for each touch, since the handlers of the one before may have disabled the
        // system.
        if (IsActiveAndEnabled()) RouteTouch(touch);
    }
    std::erase_if(_fingers, [](const PointerRoute& finger) { return finger.IsOver(); });

    const auto& thumbs = Engine::Get<UiRegistry>().thumbs;
    // Goes by index and reads the size afresh, because a press can run handlers that enable or
    // disable thumbs and so change this list.
    for (size_t i = 0; i < thumbs.size() && IsActiveAndEnabled(); ++i) PressThumb(*thumbs[i]);
    for (Thumb& thumb : _thumbs) MoveThumb(thumb);
    std::erase_if(_thumbs, [](const Thumb& thumb) { return thumb.route.IsOver(); });

    RouteWheel();
    _isRouting = false;
    // Does the cancelling that `OnDisable` left undone while routes were in use.
    if (!IsActiveAndEnabled()) CancelAll();
}

void EventSystem::ReadTouches() {
    const auto* module = Object().GetComponent<InputModule>();
    TouchReader* reader = module && module->IsEnabled() ? module->Reader() : nullptr;
    const int count = reader ? reader->TouchCount() : Input::TouchCount();
    _touches.clear();
    for (int i = 0; i < count; ++i) _touches.push_back(reader ? reader->GetTouch(i) : Input::Touches()[i]);
}

void EventSystem::RouteTouch(const Touch& touch) {
    const auto finger = std::ranges::find(_fingers, touch.fingerId, &PointerRoute::PointerId);
    if (touch.phase == TouchPhase::Began) {
        // A second start under an id still held means that its end was missed: the old route is
        // cancelled before the new one begins.
        if (finger != _fingers.end()) {
            finger->Cancel();
            _fingers.erase(finger);
        }
        SceneObject* hit = HitAt(touch.position);
        if (!hit) return;
        const PointerRoute route(touch.fingerId, touch.position, *hit);
        if (!IsTaken(route)) _fingers.emplace_back(route).Press();
    } else if (finger != _fingers.end()) {
        finger->MoveTo(touch.position);
        // A touch that ended is lifted over whatever lies under it now; one that finished in
        // another way is lifted over nothing.
        if (touch.IsOver()) finger->Lift(touch.phase == TouchPhase::Ended ? HitAt(touch.position) : nullptr);
    }
}

void EventSystem::PressThumb(KeyThumb& keys) {
    if (Input::Direction(keys.Keys()) == Vector2::Zero()) return;
    if (std::ranges::any_of(_thumbs, [&](const Thumb& thumb) { return thumb.keys == &keys; })) return;

    const Rect base = keys.BaseOnScreen();
    SceneObject* hit = HitAt(base.Center());
    if (!hit) return;
    const PointerRoute route(PointerIdOf(keys.Keys()), base.Center(), *hit);
    // The keys work the stick only if a finger at the centre of its base would: the hit must lie
    // within the stick, the route must hold it, and no other pointer may have it.
    if (!hit->IsWithin(keys.Object()) || !route.Holds(keys.Object()) || IsTaken(route)) return;
    _thumbs.push_back({&keys, route, base.Size() / 2, keys.Appearances()});
    _thumbs.back().route.Press();
}

void EventSystem::MoveThumb(Thumb& thumb) {
    // A changed appearance count means that the stick is not in the showing in which the press
    // began, so the press is dropped even if the keys are still held.
    const bool isLive = thumb.keys && thumb.keys->IsActiveAndEnabled() && thumb.keys->Appearances() == thumb.appearance;
    const Vector2 direction = isLive ? Input::Direction(thumb.keys->Keys()) : Vector2::Zero();
    if (direction == Vector2::Zero()) return thumb.route.Cancel();
    // Measured from the press and not from the last position, so it does not drift. With a base
    // 200 pixels wide, holding right puts the pointer 100 pixels right of the centre.
    thumb.route.MoveTo(thumb.route.PressPosition() + Vector2::Scale(direction.Normalized(), thumb.reach));
}

void EventSystem::RouteWheel() {
    const Input::WheelTurn wheel = Input::Wheel();
    SceneObject* hit = wheel.notches != 0 ? HitAt(wheel.position) : nullptr;
    if (hit) PointerRoute::TurnWheel(*hit, wheel.notches);
}

bool EventSystem::IsTaken(const PointerRoute& route) const {
    return std::ranges::any_of(_fingers, [&](const PointerRoute& finger) { return route.SharesObjectWith(finger); }) ||
           std::ranges::any_of(_thumbs, [&](const Thumb& thumb) { return route.SharesObjectWith(thumb.route); });
}

void EventSystem::CancelAll() {
    // The lists are emptied before any handler runs, so a handler that leads back here finds
    // nothing to cancel twice.
    for (PointerRoute& finger : std::exchange(_fingers, {})) finger.Cancel();
    for (Thumb& thumb : std::exchange(_thumbs, {})) thumb.route.Cancel();
}
