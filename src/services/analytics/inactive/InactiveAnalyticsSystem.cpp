#include "services/analytics/inactive/InactiveAnalyticsSystem.h"

#include "engine/core/Errors.h"

namespace KorviEngine::Analytics {

InactiveAnalyticsSystem::TextData InactiveAnalyticsSystem::CopyEventDataFrom(const AnalyticsData& data) {
    TextData copy;
    for (const auto& [key, value] : data) copy.Set(key, AnalyticsValues::ToText(value));
    return copy;
}

void InactiveAnalyticsSystem::SetUserConsent(std::optional<bool>) {
    if (_consent == Consent::Unsupported) throw NotSupportedError(_pSystemID() + " does not take the user's consent");
}

bool InactiveAnalyticsSystem::CompleteAtOnce(const std::function<void()>& onComplete) {
    if (onComplete) onComplete();
    return true;
}

}  // namespace KorviEngine::Analytics
