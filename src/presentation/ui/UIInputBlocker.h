#pragma once

#include "foundation/misc/BooleanStateRequests.h"

/// Keeps the UI's event system switched off for as long as anyone asks for that.
namespace KorviEngine::UIInputBlocker {

void RequestInputBlocked(bool wantBlocked, const BooleanStateRequests::Source& requester, int priority = 0);
bool _pIsInputBlocked();

}  // namespace KorviEngine::UIInputBlocker
