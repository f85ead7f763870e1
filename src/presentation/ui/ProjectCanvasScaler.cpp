/*
 * Sets the canvas scaler's match value from the size and shape of the display.
 */
#include "presentation/ui/ProjectCanvasScaler.h"

#include <algorithm>

#include "engine/core/Display.h"
#include "engine/ui/CanvasScaler.h"

namespace {

constexpr int kMinTabletPixels = 800;
constexpr float kMinTabletInches = 6.5f;

}  // namespace

void ProjectCanvasScaler::Describe(TypeBuilder<ProjectCanvasScaler>& type) {
    type.Field("_canvasScaler", &ProjectCanvasScaler::_canvasScaler)
        .Field("_matchPhone", &ProjectCanvasScaler::_matchPhone)
        .Field("_matchTablet", &ProjectCanvasScaler::_matchTablet);
}

void ProjectCanvasScaler::OnCreate() {
    if (_canvasScaler) _canvasScaler->SetMatch(IsTablet() ? _matchTablet : _matchPhone);
}

bool ProjectCanvasScaler::IsTablet() {
    const int longer = std::max(Display::Width(), Display::Height());
    const int shorter = std::min(Display::Width(), Display::Height());
    // Multiplying by the density avoids dividing by it. At 160 dots per inch the diagonal must
    // reach 1040 pixels, and 1280 by 800 has about 1509.
    const bool isLarge = longer >= kMinTabletPixels && Display::Size().Length() >= kMinTabletInches * Display::Dpi();
    // 1280 by 800 passes, as 1280 is below 1600, but 2400 by 1080 does not, as 2400 is above 2160.
    return isLarge && longer < 2 * shorter;
}
