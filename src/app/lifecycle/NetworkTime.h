#pragma once

#include "engine/core/DateTime.h"

/// A calendar that the player cannot set. The network lies in a higher layer, so the app's boot provides this to the
/// engine.
class INetworkTime {
public:
    virtual ~INetworkTime() = default;

    /// The server's time once it is known, and the device's until then.
    virtual DateTime _pFallbackNowLocal() = 0;
};

namespace NetworkTime {

/// The provided network time, or the device's local time when there is none.
DateTime NowLocal();

}  // namespace NetworkTime
