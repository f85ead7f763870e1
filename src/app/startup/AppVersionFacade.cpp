/*
 * Turns the build's version text into four numbers that compare from left to right.
 */
#include "app/startup/AppVersionFacade.h"

#include <algorithm>

#include "app/startup/QuarnBuildInfo.h"
#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace AppVersionFacade {

std::string _pAppVersionString() { return QuarnBuildInfo::_pBundleVersion(); }

AppVersion _pAppVersion() {
    const std::string text = _pAppVersionString();
    std::vector<int> parts;
    for (const std::string& part : Text::Split(text, '.')) parts.push_back(NumberText::ParseInt(part).value_or(-1));
    // A part that is not a number has become -1 and fails here, as in "1.x". "1.2" gives {1, 2,
    // -1, -1}, which sorts before "1.2.0".
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) {
        throw ArgumentError(LOG_TAG + ("Not a version: " + text));
    }
    parts.resize(4, -1);
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace AppVersionFacade
