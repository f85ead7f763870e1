#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/OrderedMap.h"

/// One parameter of an event. The default is null.
using AnalyticsValue = std::variant<std::monostate, std::string, bool, int, int64_t, float, double>;

/// An event's parameters, in the order that every system sees them.
using AnalyticsData = OrderedMap<std::string, AnalyticsValue>;

namespace AnalyticsValues {

inline bool IsNull(const AnalyticsValue& value) { return std::holds_alternative<std::monostate>(value); }
/// Empty for null.
std::string ToText(const AnalyticsValue& value);
std::string_view TypeName(const AnalyticsValue& value);

}  // namespace AnalyticsValues
