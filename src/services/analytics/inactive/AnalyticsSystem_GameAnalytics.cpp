#include "services/analytics/inactive/AnalyticsSystem_GameAnalytics.h"

#include "engine/core/Text.h"

namespace KorviEngine::Analytics {

using Adapter = AnalyticsSystem_GameAnalytics;

void Adapter::Describe(TypeBuilder<Adapter>& type) { type.Field("_setCustomID", &Adapter::_setCustomID); }

bool Adapter::SendCustomEvent(const std::string& eventId, const AnalyticsData& data) {
    return _customEventHandler && DCustomEventHandler(_customEventHandler)(eventId, data);
}

std::optional<std::string> Adapter::GetDesignEventName(Segments segments) {
    std::vector<std::string> kept;
    for (std::string_view segment : segments) {
        if (!segment.empty())
            kept.push_back(Text::FromUtf16(Text::ToUtf16(segment).substr(0, MAX_DESIGN_EVENT_NAME_SEG_LENGTH)));
    }
    return kept.empty() ? std::nullopt : std::optional(Text::Join(kept, ":"));
}

}  // namespace KorviEngine::Analytics
