#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/text/JsonData.h"

/// Typed reads of JSON nodes. One that fails leaves the type's zero in `value`.
namespace Extensions {

/// The kinds of node that a read may convert from, beside those that it takes anyway.
struct JsonConversions {
    /// For integer reads; the fraction is dropped.
    bool allowDouble = false;
    /// For number and boolean reads.
    bool allowString = false;
    /// For integer reads, as 1 or 0.
    bool allowBool = false;
    /// For boolean reads: anything but 0 is true.
    bool allowInt = false;
    /// For text reads: the node's text form.
    bool allowNonString = false;
};

bool TryGetStringValue(const JsonNode& node, std::string& value, JsonConversions allow = {});
bool TryGetBoolValue(const JsonNode& node, bool& value, JsonConversions allow = {});
bool TryGetIntValue(const JsonNode& node, int& value, JsonConversions allow = {});
bool TryGetLongValue(const JsonNode& node, int64_t& value, JsonConversions allow = {});
/// A negative integer node wraps round.
bool TryGetULongValue(const JsonNode& node, uint64_t& value, JsonConversions allow = {});
bool TryGetFloatValue(const JsonNode& node, float& value, JsonConversions allow = {});
bool TryGetDoubleValue(const JsonNode& node, double& value, JsonConversions allow = {});

/// The same reads of a member; they fail when `parent` is not an object.
bool TryGetStringChildValue(const JsonNode& parent, std::string_view childKey, std::string& value,
                            JsonConversions allow = {});
bool TryGetBoolChildValue(const JsonNode& parent, std::string_view childKey, bool& value, JsonConversions allow = {});
bool TryGetIntChildValue(const JsonNode& parent, std::string_view childKey, int& value, JsonConversions allow = {});
bool TryGetLongChildValue(const JsonNode& parent, std::string_view childKey, int64_t& value,
                          JsonConversions allow = {});
bool TryGetULongChildValue(const JsonNode& parent, std::string_view childKey, uint64_t& value,
                           JsonConversions allow = {});
bool TryGetFloatChildValue(const JsonNode& parent, std::string_view childKey, float& value, JsonConversions allow = {});
bool TryGetDoubleChildValue(const JsonNode& parent, std::string_view childKey, double& value,
                            JsonConversions allow = {});

}  // namespace Extensions
