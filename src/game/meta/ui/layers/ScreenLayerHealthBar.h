#pragma once

#include "presentation/screens/ScreenBase.h"

class Image;

/// The player's health, in a mission or at home.
class ScreenLayerHealthBar : public ScreenBaseT<ScreenLayerHealthBar> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerHealthBar] ";

    static void Describe(TypeBuilder<ScreenLayerHealthBar>& type);

private:
    void OnFrame() override;

    Ref<Image> _healthBar;

    float _normalisedHealth = 0;
};
