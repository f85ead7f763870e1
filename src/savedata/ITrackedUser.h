#pragma once

#include <optional>
#include <string>

/// Whose data a remote backend holds when nobody signs in. User tracking lies in a higher layer, so the app's boot
/// provides this to the engine.
class ITrackedUser {
public:
    virtual ~ITrackedUser() = default;

    virtual std::optional<std::string> TryGetUserID() = 0;
};
