#pragma once

#include "presentation/screens/ScreenBase.h"

/// The splat of a zombie that a barrel threw at the view.
class ScreenOverlayBloodSplat : public ScreenBaseT<ScreenOverlayBloodSplat> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayBloodSplat] ";

    static void Describe(TypeBuilder<ScreenOverlayBloodSplat>& type);

    void OnTweenComplete();
};
