#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;
class Slider;

/// The player's level, and the way to the next.
class ScreenLayerXpBar : public ScreenBaseT<ScreenLayerXpBar> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerXpBar] ";

    static void Describe(TypeBuilder<ScreenLayerXpBar>& type);

    void UpdatePlayerLevel(int level);
    /// Switches the gain overlay on, which must switch itself off again.
    void UpdateXpBar(int xp);

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;

    Ref<Slider> _xpBar;
    Ref<Label> _levelText;
    Ref<Label> _xpAmountText;
    Ref<SceneObject> _xpGainOverlay;

    bool _hasDoneFirstUpdate = false;
};
