#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

/// Keeps its keys in file order. Source files that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// Throws `FormatError` for text that is no JSON, or that is nested deeper than anything real. Comments are allowed.
Json ParseJson(std::string_view text);
