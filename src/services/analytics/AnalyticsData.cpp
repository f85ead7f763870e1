#include "services/analytics/AnalyticsData.h"

#include <array>

#include "engine/core/NumberText.h"

namespace {

struct TextForm {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(auto number) const { return NumberText::Format(number); }
};

}  // namespace

std::string AnalyticsValues::ToText(const AnalyticsValue& value) { return std::visit(TextForm{}, value); }

std::string_view AnalyticsValues::TypeName(const AnalyticsValue& value) {
    constexpr std::array kNames{"null", "string", "bool", "int", "long", "float", "double"};
    static_assert(kNames.size() == std::variant_size_v<AnalyticsValue>);
    return kNames[value.index()];
}
