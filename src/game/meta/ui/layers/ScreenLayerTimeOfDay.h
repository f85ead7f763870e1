#pragma once

#include "engine/math/Curve.h"
#include "presentation/screens/ScreenBase.h"

class Label;
class RectTransform;

/// The mission's clock, with its sun and moon. Their curves give a height for each hour as the clock shows it, 0 to 12.
class ScreenLayerTimeOfDay : public ScreenBaseT<ScreenLayerTimeOfDay> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerTimeOfDay] ";

    static void Describe(TypeBuilder<ScreenLayerTimeOfDay>& type);

    /// `hour` is 0 to 23. Unless `isInitial`, the sun and moon glide to their places.
    void SetTime(int hour, int minute, bool isInitial);

private:
    Curve _sunPositionCurve;
    Curve _moonPositionCurve;
    Ref<RectTransform> _sunRect;
    Ref<RectTransform> _moonRect;
    Ref<Label> _timeText;
};
