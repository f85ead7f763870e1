#include "app/startup/BootParams.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Text.h"

namespace BootParams {
namespace {

std::string DecodePercentEscapes(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                              std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += isEscape ? static_cast<char>(byte) : text[0];
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return decoded;
}

}  // namespace

std::string FULL_DATA_PATH() { return PREPEND_FILE_PATH + Engine::Current().DataPath().string(); }

std::optional<std::string> GetBootParam(std::string_view, bool) { return std::nullopt; }

std::string ValidateURL(std::string_view url) {
    const std::string decoded = DecodePercentEscapes(url);
    return decoded.starts_with("http") ? decoded : Text::Replace(FULL_DATA_PATH(), "%20", " ") + "/" + decoded;
}

}  // namespace BootParams
