#pragma once

#include "presentation/screens/ScreenBase.h"

class HomeBaseArea;
class Label;

/// Offers one area's upgrade. The home-base manager shows and ends it.
class ScreenOverlayUpgradeArea : public ScreenBaseT<ScreenOverlayUpgradeArea> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayUpgradeArea] ";

    static void Describe(TypeBuilder<ScreenOverlayUpgradeArea>& type);

    void Configure(HomeBaseArea* area);
    void OnBtnYes();
    void OnBtnNo();

private:
    Ref<Label> _areaNameText;
    Ref<Label> _levelText;
};
