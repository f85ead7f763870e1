#pragma once

#include "presentation/screens/ScreenBase.h"

/// The flash for a new player level.
class ScreenOverlayLevelUp : public ScreenBaseT<ScreenOverlayLevelUp> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayLevelUp] ";

    static void Describe(TypeBuilder<ScreenOverlayLevelUp>& type);

    void OnTweenComplete();

private:
    void OnShowScreen() override;
};
