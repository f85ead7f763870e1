/*
 * Builds file addresses in the data folder and decodes escaped ones.
 */
#include "app/startup/BootParams.h"

#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "foundation/text/UrlEscape.h"

namespace BootParams {

std::string FULL_DATA_PATH() { return PREPEND_FILE_PATH + Engine::Current().DataPath().string(); }

std::optional<std::string> GetBootParam(std::string_view, bool) { return std::nullopt; }

std::string ValidateURL(std::string_view url) {
    // A plus stands for a blank only in forms.
    const std::string decoded = UrlUnescape(Text::Replace(url, "+", "%2b"));
    // The "http" test looks at the decoded text. "maps/a%20b.txt" becomes the data folder's
    // address followed by "/maps/a b.txt".
    return decoded.starts_with("http") ? decoded : Text::Replace(FULL_DATA_PATH(), "%20", " ") + "/" + decoded;
}

}  // namespace BootParams
