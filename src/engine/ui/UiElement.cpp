/*
 * Finds or adds the object's rectangle once, caches it, and enlists the element there on creation.
 */
#include "engine/ui/UiElement.h"

#include "engine/ui/RectTransform.h"

RectTransform& UiElement::Rectangle() const {
    if (!_rectangle) _rectangle = &Object().GetOrAddComponent<RectTransform>();
    return *_rectangle;
}

void UiElement::OnCreate() { Rectangle().Enlist(*this); }
