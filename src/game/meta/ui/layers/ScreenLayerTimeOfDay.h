#pragma once

#include "presentation/screens/ScreenBase.h"

/// The mission's clock, with its sun and moon.
class ScreenLayerTimeOfDay : public ScreenBaseT<ScreenLayerTimeOfDay> {
public:
    static void Describe(TypeBuilder<ScreenLayerTimeOfDay>& type);

    /// `hour` is 0 to 23. Unless `isInitial`, the sun and moon glide to their places.
    void SetTime(int hour, int minute, bool isInitial);
};
