/*
 * Works out where a rectangle lies in its parent and how large it is, and lets callers change that
 * through anchors, pivot, position, size or an edge. Anchors and a pivot that are not set come
 * from a preset, worked out afresh at each call. Setters of anchors, pivot and size first call
 * Bake, which stores the derived values, so that changing one does not shift the others. Those
 * that move the pivot point go on to Place, which moves the object.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/ui/UiElement.h"

namespace {

/// Most rectangles hold one to four elements. Their room is made with the rectangle, at a load, rather than when an
/// element is first shown.
constexpr size_t kElementRoom = 4;

}  // namespace

RectTransform::RectTransform() { _elements.reserve(kElementRoom); }

void RectTransform::Describe(TypeBuilder<RectTransform>& type) {
    type.Field("anchor", &RectTransform::_anchor)
        .Field("position", &RectTransform::_position)
        .Field("size", &RectTransform::_size)
        .Field("margin", &RectTransform::_margin)
        .Field("pivot", &RectTransform::_pivot)
        .Field("anchorMin", &RectTransform::_anchorMin)
        .Field("anchorMax", &RectTransform::_anchorMax)
        .Field("maxWidth", &RectTransform::_maxWidth)
        .Field("grow", &RectTransform::_grow)
        .Field("ignoreLayout", &RectTransform::_ignoresLayout);
}

Rect RectTransform::PresetArea() const {
    return AreaOf(_anchor.value_or(_size == Vector2::Zero() && _maxWidth == 0 ? Anchor::Stretch : Anchor::Center));
}

// The lower insets push the pivot up and the upper ones push it down, weighted by where the pivot
// lies: insets of 10 and 30 with a pivot of 0.5 give 5 - 15 = -10.
Vector2 RectTransform::MarginShift() const {
    const Vector2 pivot = Pivot();
    return Vector2::Scale(_margin.Lower(), Vector2::One() - pivot) - Vector2::Scale(_margin.Upper(), pivot);
}

void RectTransform::Bake() {
    // The shift and the size delta are taken first, because they depend on the pivot, anchors and
    // margin that are overwritten below.
    const Vector2 shift = MarginShift();
    const Vector2 delta = SizeDelta();
    _pivot = Pivot();
    _anchorMin = AnchorMin();
    _anchorMax = AnchorMax();
    if (!IsInSlot()) {
        _position += shift;
        _margin = {};
    }
    // Written last: without an explicit anchor, PresetArea chooses between Stretch and Center by
    // whether _size is zero.
    _size = delta;
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Bake();
    _anchorMin = min;
    _anchorMax = max;
    Place();
}

void RectTransform::SetPivot(Vector2 pivot) {
    Bake();
    _pivot = pivot;
    Place();
}

Vector2 RectTransform::AnchoredPosition() const {
    return IsInSlot() ? _position : _position + MarginShift() + Displacement();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    _position = IsInSlot() ? position : position - MarginShift();
    // Forgetting the last placement makes Displacement zero, so Place does not add an outside move
    // to the position just given.
    _placedUnder = nullptr;
    Place();
}

Vector2 RectTransform::SizeDelta() const {
    const Vector2 span = AnchorMax() - AnchorMin();
    Vector2 delta = _size;
    for (int axis = 0; axis < 2; ++axis) {
        // Margins narrow only an axis whose anchors are apart. Stretched over a parent 200 wide
        // with insets of 10 and 30, the delta is -40 and the width 160.
        if (span[axis] != 0) delta[axis] -= _margin.Total()[axis];
        if (FitsContent(axis)) delta[axis] = _contentSize[axis];
    }
    return delta;
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    Bake();
    // No Place is needed, as the pivot's place in the parent does not depend on the rectangle's
    // own size.
    _size = delta;
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - Vector2::Scale(SizeDelta(), Pivot()); }

Vector2 RectTransform::OffsetMax() const { return OffsetMin() + SizeDelta(); }

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    SetAnchoredPosition(min + Vector2::Scale(max - min, Pivot()));
}

Vector2 RectTransform::Size() const {
    // The screen's size comes before a slot's, and a slot's before anchors and delta.
    if (_screenSize) return *_screenSize;
    if (IsInSlot()) return _slot.Size();
    const Vector2 span = AnchorMax() - AnchorMin();
    const RectTransform* parent = span == Vector2::Zero() ? nullptr : ParentRect();
    return parent ? Vector2::Scale(parent->Size(), span) + SizeDelta() : SizeDelta();
}

void RectTransform::SetSize(int axis, float size) {
    Bake();
    const RectTransform* parent = ParentRect();
    // Takes off the share that the anchors add: for 100 in a parent of 400 with anchors at 0.25
    // and 0.75, it stores 100 - 200 = -100.
    _size[axis] = size - (parent ? parent->Size()[axis] * (AnchorMax() - AnchorMin())[axis] : 0);
}

void RectTransform::SetFromEdge(Edge edge, float inset, float size) {
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool isFar = edge == Edge::Right || edge == Edge::Top;
    Vector2 min = AnchorMin();
    Vector2 max = AnchorMax();
    min[axis] = max[axis] = isFar ? 1 : 0;
    SetAnchors(min, max);
    _size[axis] = size;

    Vector2 position = AnchoredPosition();
    // Converts the inset to the pivot: Right with inset 20, size 100 and pivot 0.5 gives -20 - 100
    // + 50 = -70, so the rectangle spans -120 to -20 from that edge.
    position[axis] = (isFar ? -inset - size : inset) + size * Pivot()[axis];
    SetAnchoredPosition(position);
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    // The pivot is the local origin, except on a rectangle that fills the screen, which is centred
    // on it.
    const Vector2 min = -Vector2::Scale(size, _screenSize ? Vector2{0.5f, 0.5f} : Pivot());
    return {min.x, min.y, size.x, size.y};
}

RectTransform* RectTransform::ParentRect() const {
    // The result, null included, holds until the hierarchy's version changes.
    if (_parentRectVersion != SceneObject::HierarchyVersion()) {
        _parentRectVersion = SceneObject::HierarchyVersion();
        const SceneObject* parent = Object().Parent();
        _parentRect = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    }
    return _parentRect;
}
