/*
 * Declares an overlay that plays a sound as it is shown and ends its flow when OnTweenComplete is
 * called.
 */
#pragma once

#include "presentation/screens/ScreenBase.h"

/// The flash for a new base level.
class ScreenOverlayBaseLevelUp : public ScreenBaseT<ScreenOverlayBaseLevelUp> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayBaseLevelUp] ";

    static void Describe(TypeBuilder<ScreenOverlayBaseLevelUp>& type);

    void OnTweenComplete();

private:
    void OnShowScreen() override;
};
