#include "game/meta/ui/slots/PositionMarker.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

void PositionMarker::Describe(TypeBuilder<PositionMarker>& type) {
    type.Field("_rect", &PositionMarker::_rect)
        .Field("_pointerRect", &PositionMarker::_pointerRect)
        .Field("_pointerImg", &PositionMarker::_pointerImg)
        .Field("_icon", &PositionMarker::_icon)
        .Field("_explosiveColour", &PositionMarker::_explosiveColour)
        .Field("_clockColour", &PositionMarker::_clockColour)
        .Field("_cashColour", &PositionMarker::_cashColour)
        .Field("_explosiveIcon", &PositionMarker::_explosiveIcon)
        .Field("_clockIcon", &PositionMarker::_clockIcon)
        .Field("_cashIcon", &PositionMarker::_cashIcon);
}

void PositionMarker::Configure(const Mission::MissionStepObjective& /*objective*/) {
    if (_icon) _icon->Object().SetActive(false);
}

void PositionMarker::ShowPinAt(Vector2 slide) {
    if (_pointerRect) _pointerRect->SetAnchoredPosition(slide);
    if (_icon) _icon->Rectangle().SetAnchoredPosition(slide);
}
