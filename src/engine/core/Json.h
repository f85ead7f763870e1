#pragma once

#include <nlohmann/json_fwd.hpp>

/// Keeps its keys in file order. Source files that look inside one include <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;
