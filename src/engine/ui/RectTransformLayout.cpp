/*
 * Measures, places and arranges rectangles from the top down. LayOut sizes a rectangle to its
 * content, places it, lets its elements arrange, and then goes on to the rectangles below, whose
 * places depend on its size. Place also takes in moves that others made to the object, by
 * comparing its position with the one last given.
 */
#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElement.h"

void RectTransform::Enlist(UiElement& element) {
    // Dropping dead references here keeps the list from growing as elements come and go. The order
    // of the list is also the order of arranging and painting.
    std::erase_if(_elements, [](const Ref<UiElement>& enlisted) { return !enlisted; });
    _elements.emplace_back(&element);
}

bool RectTransform::FitsContent(int axis) const {
    // Setting either anchor turns fitting off for both axes, so a fitted rectangle keeps a fixed
    // size once baked.
    return _size[axis] == 0 && !_anchorMin && !_anchorMax && PresetArea().Size()[axis] == 0;
}

float RectTransform::PreferredWidth() const {
    if (_size.x > 0) return _size.x;
    float width = 0;
    for (const UiElement* element : _elements) {
        if (element && element->IsEnabled()) width = std::max(width, element->ContentWidth());
    }
    // Elements share the rectangle, so the widest counts, not the sum: 80 and 300 with a maximum
    // of 200 give 200.
    return _maxWidth > 0 ? std::min(width, _maxWidth) : width;
}

float RectTransform::PreferredHeight(float width) const {
    if (_size.y > 0) return _size.y;
    float height = 0;
    for (const UiElement* element : _elements) {
        if (element && element->IsEnabled()) height = std::max(height, element->ContentHeight(width));
    }
    return height;
}

void RectTransform::MeasureContent() {
    if (IsInSlot()) return;
    if (FitsContent(0)) _contentSize.x = PreferredWidth();
    // The width must be measured first, since Size().x can come from the content width set above.
    if (FitsContent(1)) _contentSize.y = PreferredHeight(Size().x);
}

bool RectTransform::IsInSlot() const {
    // A slot lapses when its giver is disabled or is no longer on the direct parent.
    return _slotGiver && !_ignoresLayout && _slotGiver->IsEnabled() && &_slotGiver->Object() == Object().Parent();
}

Vector2 RectTransform::PivotInParent(const RectTransform& parent) const {
    const Vector2 pivot = Pivot();
    if (IsInSlot()) return _slot.Min() + Vector2::Scale(_slot.Size(), pivot) + _position;
    const Rect area = parent.LocalRect();
    // The anchor point lies between the anchors in proportion to the pivot: anchors 0 and 1 with
    // pivot 0.25 give a quarter of the parent.
    const Vector2 anchor = AnchorMin() + Vector2::Scale(AnchorMax() - AnchorMin(), pivot);
    return area.Min() + Vector2::Scale(area.Size(), anchor) + _position + MarginShift();
}

Vector2 RectTransform::Displacement() const {
    // After a change of parent the old place means nothing, so no move is counted and the anchored
    // position stays.
    const bool wasPlacedHere = _placedUnder && _placedUnder == Object().Parent();
    return wasPlacedHere && !IsInSlot() ? Object().LocalPosition().XY() - _placedAt : Vector2::Zero();
}

void RectTransform::Place() {
    const RectTransform* parent = ParentRect();
    if (!parent) {
        _placedUnder = nullptr;
        return;
    }
    _screenSize.reset();
    // Must come before _placedAt and _placedUnder are overwritten, as Displacement is measured
    // against them.
    _position += Displacement();
    _placedAt = PivotInParent(*parent);
    _placedUnder = Object().Parent();

    const Vector3 local = Object().LocalPosition();
    if (local.XY() != _placedAt) Object().SetLocalPosition(Vector3::FromXY(_placedAt, local.z));
}

void RectTransform::PlaceWithParents() const {
    if (const RectTransform* parent = ParentRect()) parent->PlaceWithParents();
    // Only brings the object's pose into line with the rectangle, which is the same before and after.
    const_cast<RectTransform*>(this)->Place();
}

void RectTransform::LayOut() {
    MeasureContent();
    Place();
    // Goes by index and reads the size each time, so the loop stays valid if arranging enlists
    // another element.
    for (size_t i = 0; i < _elements.size(); ++i) {
        UiElement* element = _elements[i];
        if (element && element->IsEnabled()) element->Arrange();
    }
    LayOutBelow(Object());
}

void RectTransform::LayOutBelow(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        if (auto* rectangle = child->GetComponent<RectTransform>()) {
            rectangle->LayOut();
        } else {
            // An object without a rectangle is passed through, so rectangles deeper down are still
            // reached.
            LayOutBelow(*child);
        }
    }
}
