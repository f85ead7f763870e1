/*
 * Matches a JSON scalar to the kind of the value that is to receive it, then stores it or throws
 * an error that quotes the JSON found.
 */
#include "engine/content/JsonScalars.h"

#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"

namespace {

constexpr size_t kMaxQuotedLength = 60;

std::optional<int64_t> IntegerOf(const TypeInfo& type, const Json& json) {
    // A bool takes true or false alone, so 1 is refused.
    if (type.kind == TypeKind::Bool) return json.is_boolean() ? std::optional<int64_t>(json.get<bool>()) : std::nullopt;
    if (json.is_string()) return type.EnumeratorValue(json.get_ref<const std::string&>());
    // Read as a signed number, 9223372036854775808 would wrap round to a negative one.
    if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) return std::nullopt;
    return json.is_number_integer() ? std::optional(json.get<int64_t>()) : std::nullopt;
}

bool TryRead(const ValueView& value, const Json& json) {
    if (value.Kind() == TypeKind::Text) {
        if (json.is_string()) *value.As<std::string>() = json.get<std::string>();
        return json.is_string();
    }
    if (value.Kind() == TypeKind::Real) {
        // The limit depends on the width of the target: 1e39 fits a double, but in a float it
        // would be out of range.
        const double largest =
            value.As<float>() ? std::numeric_limits<float>::max() : std::numeric_limits<double>::max();
        const bool fits = json.is_number() && std::abs(json.get<double>()) <= largest;
        if (fits) value.SetNumber(json.get<double>());
        return fits;
    }
    const std::optional<int64_t> integer = IntegerOf(value.Type(), json);
    return integer && value.Type().setInteger(value.Address(), *integer);
}

}  // namespace

void ReadScalar(const ValueView& value, const Json& json) {
    if (!TryRead(value, json)) ThrowUnexpected(value.Type().name, json);
}

void ThrowUnexpected(std::string_view expected, const Json& found) {
    // The dump escapes everything outside ASCII, so cutting it at a byte count cannot split a
    // character.
    throw FormatError(
        fmt::format("expected {}, found {}", expected, found.dump(-1, ' ', true).substr(0, kMaxQuotedLength)));
}
