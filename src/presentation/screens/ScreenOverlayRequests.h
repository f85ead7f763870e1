#pragma once

#include "foundation/misc/BooleanStateRequests.h"

class ScreenBase;

namespace KorviEngine {

/// Keeps one popup overlay up for as long as any source asks for it.
class ScreenOverlayRequests : public BooleanStateRequests {
public:
    /// An overlay that is showing is ended at once, as nobody has asked for it yet.
    explicit ScreenOverlayRequests(ScreenBase* overlay, ERequestField requestIdFields = ERequestField::SOURCE);
    using BooleanStateRequests::BooleanStateRequests;

    static void SetOverlayState(ScreenBase* overlay, bool wantShowing);
    static bool GetOverlayState(const ScreenBase* overlay);
};

}  // namespace KorviEngine
