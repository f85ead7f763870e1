#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The parameters that a web page hands to the app it hosts.
namespace BootParams {

inline constexpr const char* LOG_TAG = "[BootParams] ";
inline constexpr const char* PREPEND_FILE_PATH = "file:///";

std::string FULL_DATA_PATH();

/// Always none: no page hosts the app on this platform.
std::optional<std::string> GetBootParam(std::string_view value, bool doValidate = true);

/// Decodes percent escapes, and takes whatever is not a web address as a path in the data folder.
std::string ValidateURL(std::string_view url);

}  // namespace BootParams
