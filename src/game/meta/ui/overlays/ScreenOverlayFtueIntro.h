#pragma once

#include "presentation/screens/ScreenBase.h"

/// The crash that opens the tutorial. Taps do not advance speech bubbles while it shows.
class ScreenOverlayFtueIntro : public ScreenBaseT<ScreenOverlayFtueIntro> {
public:
    static void Describe(TypeBuilder<ScreenOverlayFtueIntro>& type);
};
