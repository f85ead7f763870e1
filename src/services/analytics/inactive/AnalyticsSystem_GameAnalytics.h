#pragma once

#include <initializer_list>
#include <string_view>

#include "services/analytics/inactive/InactiveAnalyticsSystem.h"

namespace KorviEngine::Analytics {

/// An adapter that sends nothing itself: every operation answers false, but for an event that its handler takes.
class AnalyticsSystem_GameAnalytics : public InactiveAnalyticsSystem {
public:
    enum class EProgressionEvent { UNDEFINED, START, COMPLETE, FAILED };
    using Segments = std::initializer_list<std::string_view>;

    static constexpr size_t MAX_DESIGN_EVENT_NAME_SEG_LENGTH = 16;

    static void Describe(TypeBuilder<AnalyticsSystem_GameAnalytics>& type);
    AnalyticsSystem_GameAnalytics() : InactiveAnalyticsSystem("GameAnalytics", EGlobalDataHandling::NONE) {}

    static void SetCustomEventHandler(DCustomEventHandler handler) { _customEventHandler = std::move(handler); }
    static bool SendCustomEvent(const std::string& eventId, const AnalyticsData& data);

    /// The segments that are not empty, each cut to its greatest length, joined by ":".
    static std::optional<std::string> GetDesignEventName(Segments segments);
    static bool SendDesignEvent(Segments segments, std::optional<float> value = {}) {
        return SendDesignEventCore(GetDesignEventName(segments), value);
    }
    static bool SendDesignEventCore(const std::optional<std::string>& /*name*/, std::optional<float> /*value*/ = {}) {
        return false;
    }
    static bool SendProgressionEvent(EProgressionEvent, Segments /*progressionIDs*/,
                                     std::optional<int> /*score*/ = {}) {
        return false;
    }
    static bool SendBusinessEvent(const std::string& /*currency*/, int /*amount*/, const std::string& /*itemType*/,
                                  const std::string& /*itemId*/, const std::string& /*cartType*/) {
        return false;
    }
    static bool SendRewardAdWatchedEvent(const std::string& /*placementID*/) { return false; }

private:
    static inline DCustomEventHandler _customEventHandler;

    bool _setCustomID = false;
};

}  // namespace KorviEngine::Analytics
