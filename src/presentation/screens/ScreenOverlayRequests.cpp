/*
 * Ties the shared request logic to one overlay: the base class is given a setter and a getter for
 * it, and both accept a null overlay.
 */
#include "presentation/screens/ScreenOverlayRequests.h"

#include "presentation/screens/ScreenBase.h"

namespace KorviEngine {

ScreenOverlayRequests::ScreenOverlayRequests(ScreenBase* overlay, ERequestField requestIdFields)
    : BooleanStateRequests([overlay = Ref(overlay)](bool state) { SetOverlayState(overlay, state); },
                           [overlay = Ref(overlay)] { return GetOverlayState(overlay); }, false, requestIdFields) {}

void ScreenOverlayRequests::SetOverlayState(ScreenBase* overlay, bool wantShowing) {
    // A request for the state that the overlay is already in does nothing, so one that is showing
    // is not shown again.
    if (!overlay || overlay->_pIsShowing() == wantShowing) return;
    wantShowing ? overlay->ShowPopupOverlay(overlay) : overlay->EndFlow();
}

bool ScreenOverlayRequests::GetOverlayState(const ScreenBase* overlay) { return overlay && overlay->_pIsShowing(); }

}  // namespace KorviEngine
