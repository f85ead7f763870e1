/*
 * Moves a content rectangle by drag, wheel and momentum, and keeps it within its ends. A drag
 * records a grip between finger and content, and later drag events set the position from it.
 * Overshoot tells each kind of movement how far it went too far: the wheel removes it at once, a
 * drag in part, and Coast over time. While dragging, OnLateFrame tracks the velocity with which
 * the content then coasts.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace {

/// How much of the finger's travel beyond an end the content follows.
constexpr float kGive = 0.35f;
/// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kSpring = 14;
constexpr float kVelocitySmoothing = 20;
/// In canvas units, and units a second.
constexpr float kWheelStep = 120;
// Easing by a share of the distance never quite arrives, so below these limits the movement is
// ended outright.
constexpr float kRestDistance = 0.1f;
constexpr float kRestSpeed = 5;

}  // namespace

void ScrollView::Describe(TypeBuilder<ScrollView>& type) {
    type.Field("viewport", &ScrollView::_viewport)
        .Field("content", &ScrollView::_content)
        .Field("horizontal", &ScrollView::_isHorizontal)
        .Field("vertical", &ScrollView::_isVertical);
}

RectTransform& ScrollView::Viewport() const { return _viewport ? *_viewport : Rectangle(); }

void ScrollView::SetViewport(RectTransform* viewport) { _viewport = viewport; }

// Null when the viewport has no children or its first child has no rectangle, so callers must
// check.
RectTransform* ScrollView::ContentRect() const {
    if (_content) return _content;
    const SceneObject& viewport = Viewport().Object();
    return viewport.ChildCount() > 0 ? viewport.Child(0).GetComponent<RectTransform>() : nullptr;
}

void ScrollView::SetContentRect(RectTransform* content) { _content = content; }

void ScrollView::SetAxes(bool isHorizontal, bool isVertical) {
    _isHorizontal = isHorizontal;
    _isVertical = isVertical;
}

void ScrollView::OnDisable() {
    _isDragged = false;
    _velocity = {};
}

void ScrollView::OnPointerDown(const PointerEvent&) { _velocity = {}; }

void ScrollView::OnDragBegin(const PointerEvent& event) {
    const RectTransform* content = ContentRect();
    // Taking the event's delta off gives the finger's place before this movement, so the first
    // OnDrag makes up for it.
    const std::optional<Vector2> finger = Viewport().ScreenToLocal(event.position - event.delta, event.pressCamera);
    _isDragged = content && finger;
    if (!_isDragged) return;
    _lastPosition = content->AnchoredPosition();
    // With the content at 50 and the finger at 30 the grip is 20, so a finger at 40 puts the
    // content at 60.
    _grip = _lastPosition - *finger;
    _velocity = {};
}

void ScrollView::OnDrag(const PointerEvent& event) {
    RectTransform* content = ContentRect();
    const std::optional<Vector2> finger = Viewport().ScreenToLocal(event.position, event.pressCamera);
    if (!_isDragged || !content || !finger) return;

    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrolls(axis)) position[axis] = (*finger + _grip)[axis];
    }
    // The position comes from the finger afresh, so the resistance does not build up between
    // events. A finger that is 100 beyond an end leaves the content 35 beyond it.
    content->SetAnchoredPosition(position - Overshoot(*content, position) * (1 - kGive));
}

void ScrollView::OnWheel(float notches) {
    RectTransform* content = ContentRect();
    if (!content || _isDragged) return;
    // The vertical axis wins when both scroll. With y up, positive notches move the content down.
    const Vector2 direction = _isVertical ? Vector2::Down() : Vector2{_isHorizontal ? 1.0f : 0.0f, 0};
    const Vector2 position = content->AnchoredPosition() + direction * (notches * kWheelStep);
    content->SetAnchoredPosition(position - Overshoot(*content, position));
    _velocity = {};
}

Vector2 ScrollView::Overshoot(const RectTransform& content, Vector2 position) const {
    const Rect view = Viewport().LocalRect();
    const Vector2 pivot = content.Pivot();
    const Vector2 anchor = content.AnchorMin() + Vector2::Scale(content.AnchorMax() - content.AnchorMin(), pivot);
    // Content smaller than the view rests where its pivot puts it.
    const Vector2 size = Vector2::Max(content.Size(), view.Size());
    // The content's lower edge, measured from the view's.
    const Vector2 start = Vector2::Scale(view.Size(), anchor) + position - Vector2::Scale(size, pivot);

    Vector2 overshoot;
    for (int axis = 0; axis < 2; ++axis) {
        // With a view of 400 and content of 1000, the start may run from -600 to 0, so 50 gives 50
        // and -650 gives -50. Since size is at least the view's, the lower limit cannot exceed 0,
        // as std::clamp requires.
        if (Scrolls(axis)) overshoot[axis] = start[axis] - std::clamp(start[axis], (view.Size() - size)[axis], 0.0f);
    }
    return overshoot;
}

void ScrollView::OnLateFrame() {
    RectTransform* content = ContentRect();
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (!_isDragged) return Coast(*content, seconds);

    const Vector2 position = content->AnchoredPosition();
    // Blending evens out jumpy events, by a third at 1/60 of a second. A finger held still lets
    // the velocity fade, so letting go then does not fling the content.
    _velocity = Vector2::Lerp(_velocity, (position - _lastPosition) / seconds, kVelocitySmoothing * seconds);
    _lastPosition = position;
}

void ScrollView::Coast(RectTransform& content, float seconds) {
    const Vector2 before = content.AnchoredPosition();
    Vector2 position = before + _velocity * seconds;
    const Vector2 overshoot = Overshoot(content, position);
    for (int axis = 0; axis < 2; ++axis) {
        const float beyond = overshoot[axis];
        // The exponential makes the spring independent of the frame rate; at 1/60 of a second it
        // takes back about a fifth of the distance.
        position[axis] -= std::abs(beyond) < kRestDistance ? beyond : beyond * (1 - std::exp(-kSpring * seconds));
        // Past an end the velocity decays at 28 per second instead of 3, so the spring soon wins.
        _velocity[axis] *= std::exp(-(beyond == 0 ? kFriction : 2 * kSpring) * seconds);
        if (std::abs(_velocity[axis]) < kRestSpeed) _velocity[axis] = 0;
    }
    if (position != before) content.SetAnchoredPosition(position);
}
