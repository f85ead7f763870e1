#include "engine/core/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace {

/// Copying and walking JSON recurse, so depth has to be bounded where it enters.
constexpr int kMaxDepth = 128;

bool RefuseDeepNesting(int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw FormatError("the JSON is nested too deeply");
    return true;
}

}  // namespace

Json ParseJson(std::string_view text) {
    // The parser takes a NUL for the end of the text, and would quietly drop whatever follows it.
    if (const size_t nul = text.find('\0'); nul != text.npos) {
        throw FormatError(fmt::format("parse error at byte {}: a NUL byte, which JSON does not allow", nul + 1));
    }
    try {
        return Json::parse(text, RefuseDeepNesting, true, true);
    } catch (const Json::exception& error) {
        const std::string_view message = error.what();
        throw FormatError(std::string(message.substr(message.find("] ") + 2)));
    }
}
