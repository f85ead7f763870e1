/*
 * Draws a marker's pointer together with either an icon or a count of targets. ShowPinAt moves
 * these parts and ShowCount chooses among them. Configure switches the icon off, and ShowCount
 * respects that, so a single target then shows the pointer alone.
 */
#include "game/meta/ui/slots/PositionMarker.h"

#include <charconv>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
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
        .Field("_cashIcon", &PositionMarker::_cashIcon)
        .Field("_countText", &PositionMarker::_countText);
}

void PositionMarker::Configure(const Mission::MissionStepObjective& /*objective*/) {
    _showsIcon = false;
    if (_icon) _icon->Object().SetActive(false);
}

// Moves the three parts alike and leaves _rect where it is. The slide replaces the last one and is
// not added to it, so repeated calls do not drift.
void PositionMarker::ShowPinAt(Vector2 slide) {
    if (_pointerRect) _pointerRect->SetAnchoredPosition(slide);
    if (_icon) _icon->Rectangle().SetAnchoredPosition(slide);
    if (_countText) _countText->Rectangle().SetAnchoredPosition(slide);
}

void PositionMarker::ShowCount(int targets) {
    // The count starts at 1, so a first call with 1 leaves the parts as they were set up.
    if (targets == _shownCount) return;
    _shownCount = targets;
    if (_pointerRect) _pointerRect->Object().SetActive(targets > 0);
    if (_icon) _icon->Object().SetActive(targets == 1 && _showsIcon);
    if (!_countText) return;
    _countText->Object().SetActive(targets > 1);
    // A 32-bit int takes at most 11 characters, as in -2147483648, so the buffer suffices. No
    // terminator is written; written.ptr marks the end.
    char digits[12];
    const auto written = std::to_chars(digits, digits + sizeof digits, targets);
    _countText->SetText({digits, written.ptr});
}
