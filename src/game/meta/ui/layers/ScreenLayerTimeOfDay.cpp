/*
 * Writes a 24-hour time as a 12-hour clock text, and moves the sun and moon to the heights their
 * curves give for that clock hour.
 */
#include "game/meta/ui/layers/ScreenLayerTimeOfDay.h"

#include <fmt/format.h>

#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr int kNoon = 12;
constexpr float kGlideSeconds = 20;

void MoveToHeight(RectTransform& body, float height, bool isAtOnce) {
    // Stops a glide still running on this object, or it would go on pulling the body away from the
    // new height.
    Tweens::Kill(&body.Object());
    if (isAtOnce) {
        body.SetAnchoredPosition({body.AnchoredPosition().x, height});
    } else {
        Tweens::AnchoredMoveY(&body, height, kGlideSeconds);
    }
}

}  // namespace

void ScreenLayerTimeOfDay::Describe(TypeBuilder<ScreenLayerTimeOfDay>& type) {
    type.Base<ScreenBase>()
        .Field("_sunPositionCurve", &ScreenLayerTimeOfDay::_sunPositionCurve)
        .Field("_moonPositionCurve", &ScreenLayerTimeOfDay::_moonPositionCurve)
        .Field("_sunRect", &ScreenLayerTimeOfDay::_sunRect)
        .Field("_moonRect", &ScreenLayerTimeOfDay::_moonRect)
        .Field("_timeText", &ScreenLayerTimeOfDay::_timeText);
}

void ScreenLayerTimeOfDay::SetTime(int hour, int minute, bool isInitial) {
    if (!_sunRect || !_moonRect || !_timeText) return;
    // Hour 15 becomes 3, while 12 and 0 stay as they are. The curves are read at this value too,
    // so 3 and 15 give the same heights.
    const int clockHour = hour > kNoon ? hour - kNoon : hour;
    _timeText->SetText(fmt::format("{}:{:02}{}", clockHour, minute, hour >= kNoon ? "PM" : "AM"));
    MoveToHeight(*_sunRect, _sunPositionCurve.Evaluate(static_cast<float>(clockHour)), isInitial);
    MoveToHeight(*_moonRect, _moonPositionCurve.Evaluate(static_cast<float>(clockHour)), isInitial);
}
