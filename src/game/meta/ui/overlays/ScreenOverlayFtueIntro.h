#pragma once

#include "presentation/screens/ScreenBase.h"

class Animation;

/// The crash that opens the tutorial. It ends with its animation; until then taps do not advance speech bubbles.
class ScreenOverlayFtueIntro : public ScreenBaseT<ScreenOverlayFtueIntro> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayFtueIntro] ";

    static void Describe(TypeBuilder<ScreenOverlayFtueIntro>& type);

private:
    void OnShowScreen() override;
    void OnFrame() override;

    Ref<Animation> _animation;
};
