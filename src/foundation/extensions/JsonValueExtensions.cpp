/*
 * Reads JSON nodes as C++ values, with just the conversions that the caller allows. Each public
 * read of a node pairs a reader for its type with Read, which deals with null nodes, fills `value`
 * and turns the optional result into a bool. The child reads look up the member through Child and
 * pass on what they find, so a missing member fails in the same way as a null node. No state is
 * kept between calls.
 */
#include "foundation/extensions/JsonValueExtensions.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

#include "engine/core/NumberText.h"

namespace Extensions {
namespace {

// Integers come as two kinds of node; both are widened to 64 bits here, so the readers need not
// tell them apart.
std::optional<int64_t> Integer(const JsonData& node) {
    if (const int* value = node.As<int>()) return *value;
    if (const int64_t* value = node.As<int64_t>()) return *value;
    return std::nullopt;
}

/// The largest 64-bit values round up as doubles; that one step beyond the range is taken, and clamped.
template <class T>
std::optional<T> Truncate(double value) {
    constexpr T kMax = std::numeric_limits<T>::max();
    // The largest int64_t, 9223372036854775807, becomes 9223372036854775808 as a double, which a
    // cast back could not hold. Equality is therefore answered with kMax and not with a cast.
    if (value == static_cast<double>(kMax)) return kMax;
    // The range is tested before the fraction is dropped, so 2147483647.5 fails for int and -0.5
    // fails for an unsigned type. NaN fails every comparison and gives no value.
    if (value >= static_cast<double>(std::numeric_limits<T>::min()) && value < static_cast<double>(kMax))
        return static_cast<T>(value);
    return std::nullopt;
}

template <class T, auto parse>
std::optional<T> ReadInteger(const JsonData& node, JsonConversions allow) {
    // For int, 3000000000 does not fit, and the branches below do not match an integer node, so
    // the read fails. Unsigned types skip the range test, so -1 becomes 18446744073709551615.
    if (const auto integer = Integer(node); integer && (std::is_unsigned_v<T> || std::in_range<T>(*integer))) {
        return static_cast<T>(*integer);
    }
    if (allow.allowDouble && node.As<double>()) return Truncate<T>(*node.As<double>());
    if (allow.allowString && node.As<std::string>()) return parse(*node.As<std::string>());
    if (allow.allowBool && node.As<bool>()) return *node.As<bool>() ? 1 : 0;
    return std::nullopt;
}

std::optional<std::string> ReadString(const JsonData& node, JsonConversions allow) {
    // With the flag set, objects and arrays are turned into text too, not just plain values.
    if (node.As<std::string>() || allow.allowNonString) return node.ToString();
    return std::nullopt;
}

std::optional<bool> ReadBool(const JsonData& node, JsonConversions allow) {
    if (const bool* value = node.As<bool>()) return *value;
    std::optional<int64_t> integer = Integer(node);
    if (const std::string* text = node.As<std::string>(); text && allow.allowString) {
        if (const auto value = NumberText::ParseBool(*text)) return value;
        // Text that ParseBool does not accept is tried as a number, but that number still needs
        // `allowInt` below. Such text therefore takes both flags to be read.
        integer = NumberText::ParseLong(*text);
    }
    if (integer && allow.allowInt) return *integer != 0;
    return std::nullopt;
}

std::optional<float> ReadFloat(const JsonData& node, JsonConversions allow) {
    // Taken without any flag, although large values lose precision: 16777217 becomes 16777216.
    if (const auto integer = Integer(node)) return static_cast<float>(*integer);
    // Infinity, NaN and values beyond the range of float fail here, while ReadDouble returns them
    // as they are.
    if (const double* value = node.As<double>(); value && std::abs(*value) <= std::numeric_limits<float>::max()) {
        return static_cast<float>(*value);
    }
    if (allow.allowString && node.As<std::string>()) return NumberText::ParseFloat(*node.As<std::string>());
    return std::nullopt;
}

std::optional<double> ReadDouble(const JsonData& node, JsonConversions allow) {
    if (const auto integer = Integer(node)) return static_cast<double>(*integer);
    if (const double* value = node.As<double>()) return *value;
    if (allow.allowString && node.As<std::string>()) return NumberText::ParseDouble(*node.As<std::string>());
    return std::nullopt;
}

template <class T, class Reader>
bool Read(Reader reader, const JsonNode& node, T& value, JsonConversions allow) {
    const std::optional<T> result = node ? reader(*node, allow) : std::nullopt;
    // This overwrites `value` on failure too, so a default that the caller put there beforehand is
    // lost. Callers have to go by the returned bool.
    value = result.value_or(T{});
    return result.has_value();
}

JsonNode Child(const JsonNode& parent, std::string_view key) {
    // A parent of the wrong kind gives null here, whereas TryGet by key raises for it.
    const JsonNode* child = parent && parent->IsObject() ? parent->Members().Find(key) : nullptr;
    return child ? *child : nullptr;
}

}  // namespace

bool TryGetStringValue(const JsonNode& node, std::string& value, JsonConversions allow) {
    return Read(ReadString, node, value, allow);
}

bool TryGetBoolValue(const JsonNode& node, bool& value, JsonConversions allow) {
    return Read(ReadBool, node, value, allow);
}

bool TryGetIntValue(const JsonNode& node, int& value, JsonConversions allow) {
    // The type and the parser go together: ReadInteger returns the parser's result as its own, so
    // the parser has to yield values that suit the type.
    return Read(ReadInteger<int, NumberText::ParseInt>, node, value, allow);
}

bool TryGetLongValue(const JsonNode& node, int64_t& value, JsonConversions allow) {
    return Read(ReadInteger<int64_t, NumberText::ParseLong>, node, value, allow);
}

bool TryGetULongValue(const JsonNode& node, uint64_t& value, JsonConversions allow) {
    return Read(ReadInteger<uint64_t, NumberText::ParseULong>, node, value, allow);
}

bool TryGetFloatValue(const JsonNode& node, float& value, JsonConversions allow) {
    return Read(ReadFloat, node, value, allow);
}

bool TryGetDoubleValue(const JsonNode& node, double& value, JsonConversions allow) {
    return Read(ReadDouble, node, value, allow);
}

bool TryGetStringChildValue(const JsonNode& parent, std::string_view childKey, std::string& value,
                            JsonConversions allow) {
    // The member read also runs when the child is null, which is how `value` gets reset for a
    // missing member.
    return TryGetStringValue(Child(parent, childKey), value, allow);
}

bool TryGetBoolChildValue(const JsonNode& parent, std::string_view childKey, bool& value, JsonConversions allow) {
    return TryGetBoolValue(Child(parent, childKey), value, allow);
}

bool TryGetIntChildValue(const JsonNode& parent, std::string_view childKey, int& value, JsonConversions allow) {
    return TryGetIntValue(Child(parent, childKey), value, allow);
}

bool TryGetLongChildValue(const JsonNode& parent, std::string_view childKey, int64_t& value, JsonConversions allow) {
    return TryGetLongValue(Child(parent, childKey), value, allow);
}

bool TryGetULongChildValue(const JsonNode& parent, std::string_view childKey, uint64_t& value, JsonConversions allow) {
    return TryGetULongValue(Child(parent, childKey), value, allow);
}

bool TryGetFloatChildValue(const JsonNode& parent, std::string_view childKey, float& value, JsonConversions allow) {
    return TryGetFloatValue(Child(parent, childKey), value, allow);
}

bool TryGetDoubleChildValue(const JsonNode& parent, std::string_view childKey, double& value, JsonConversions allow) {
    return TryGetDoubleValue(Child(parent, childKey), value, allow);
}

}  // namespace Extensions
