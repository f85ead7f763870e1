#pragma once

#include "presentation/screens/ScreenBase.h"

class Animation;
class Label;

/// The clock of a timed match. No screen carries it, and added time is not shown.
class ScreenLayerMatchTime : public ScreenBaseT<ScreenLayerMatchTime> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerMatchTime] ";

    static void Describe(TypeBuilder<ScreenLayerMatchTime>& type);

    void OnTimeAdded(float /*seconds*/) {}

private:
    void OnShowScreen() override;

    Ref<Label> _timeText;
    Ref<Label> _timeAddedText;
    Ref<Animation> _timeAddedAnimation;
};
