/*
 * Follows one finger and passes its events to two objects that are looked up once, when it goes
 * down: the nearest that handles presses, clicks or drags, and the nearest that handles drags.
 * They may be the same object. Where they differ, a drag first has to leave the slop, and then
 * takes the finger from the pressed object, which gets its up and no click. References are cleared
 * as their part ends, and once both are gone the route is over.
 */
#include "engine/ui/PointerRoute.h"

#include <algorithm>
#include <utility>

#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace {

/// The pixels that a finger may stray before a drag takes it from what it pressed.
float Slop() {
    constexpr float kInches = 0.06f;
    constexpr float kLeastPixels = 10;
    // At 400 dots an inch this gives 24 pixels; at 160 it would be 9.6, so the least of 10 holds.
    return std::max(Display::Dpi() * kInches, kLeastPixels);
}

// Looks at the object itself first, then upwards. A disabled handler is passed over, so the event
// may reach one further up.
template <class... Handlers>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const Component* component : object->Components()) {
            if (component->IsActiveAndEnabled() && (dynamic_cast<const Handlers*>(component) || ...)) return object;
        }
    }
    return nullptr;
}

// Every enabled handler on the object hears the event. Each is tested just before its turn, so one
// that an earlier handler disables is left out. A null object is skipped, which lets callers pass
// a reference already cleared.
template <class Handler, class Parameter, class Argument>
void Send(SceneObject* object, void (Handler::*method)(Parameter), const Argument& argument) {
    if (!object) return;
    for (Component* component : object->Components()) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) Log::Guard(component, [&] { (handler->*method)(argument); });
    }
}

}  // namespace

PointerRoute::PointerRoute(int pointerId, Vector2 position, SceneObject& hit)
    : _pressed(NearestWith<IPressHandler, IClickHandler, IDragHandler>(&hit)),
      _dragged(NearestWith<IDragHandler>(&hit)) {
    const auto* canvas = hit.GetComponentInParent<Canvas>();
    _event = {pointerId, position, {}, position, &hit, canvas ? canvas->EventCamera() : nullptr};
}

bool PointerRoute::SharesObjectWith(const PointerRoute& other) const {
    return (_pressed && other.Holds(*_pressed)) || (_dragged && other.Holds(*_dragged));
}

void PointerRoute::Press() { Send(_pressed, &IPressHandler::OnPointerDown, _event); }

void PointerRoute::MoveTo(Vector2 position) {
    // The delta runs from the last position, not from the press, so the way covered within the
    // slop is not in the first `OnDrag`.
    _event.delta = position - std::exchange(_event.position, position);
    if (!_dragged || _event.delta == Vector2::Zero()) return;
    if (!_isDragging) BeginDrag();
    if (_isDragging) Send(_dragged, &IDragHandler::OnDrag, _event);
}

// Where one object is both pressed and dragged, the drag begins with the first movement and the
// press stays, so a click can still follow.
void PointerRoute::BeginDrag() {
    if (_pressed != _dragged) {
        if (Vector2::Distance(_event.position, _event.pressPosition) < Slop()) return;
        Unpress();
    }
    _isDragging = true;
    Send(_dragged, &IDragHandler::OnDragBegin, _event);
}

// The reference is cleared before the handlers run, so the up is sent only once.
void PointerRoute::Unpress() { Send(std::exchange(_pressed, nullptr), &IPressHandler::OnPointerUp, _event); }

// The order is up, click, drag end. What to click is settled first, because `Unpress` clears
// `_pressed`. With nothing under the finger, as in `Cancel`, there is no click, but up and drag
// end are still sent.
void PointerRoute::Lift(SceneObject* over) {
    const bool isOverPressed = _pressed && NearestWith<IPressHandler, IClickHandler, IDragHandler>(over) == _pressed;
    const Ref<SceneObject> clicked = isOverPressed ? _pressed : nullptr;
    const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
    Unpress();
    Send(clicked, &IClickHandler::OnPointerClick, _event);
    if (_isDragging) Send(dragged, &IDragHandler::OnDragEnd, _event);
}

// Hidden objects are dropped without an up or a drag end.
void PointerRoute::ForgetHidden() {
    if (_pressed && !_pressed->IsActiveInHierarchy()) _pressed = nullptr;
    if (_dragged && !_dragged->IsActiveInHierarchy()) _dragged = nullptr;
}

void PointerRoute::TurnWheel(SceneObject& hit, float notches) {
    Send(NearestWith<IWheelHandler>(&hit), &IWheelHandler::OnWheel, notches);
}
