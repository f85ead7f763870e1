#pragma once

#include <compare>
#include <string>

/// A part that the text leaves out is -1.
struct AppVersion {
    auto operator<=>(const AppVersion&) const = default;

    int major = 0;
    int minor = 0;
    int build = -1;
    int revision = -1;
};

namespace AppVersionFacade {

inline constexpr const char* LOG_TAG = "[AppVersionFacade] ";

std::string _pAppVersionString();
/// Throws `ArgumentError` unless the build's version is two to four numbers with dots between them.
AppVersion _pAppVersion();

}  // namespace AppVersionFacade
