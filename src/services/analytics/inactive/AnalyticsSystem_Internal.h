#pragma once

#include <vector>

#include "services/analytics/inactive/InactiveAnalyticsSystem.h"
#include "services/net/FormDataEntry.h"

namespace KorviEngine::Analytics {

/// What a build runs on, as the post names it.
enum class ETargetPlatform { NULL_, STANDALONE, ANDROID, IOS, WEBPLAYER, WEBGL, WSA, TVOS, SWITCH };

void Describe(EnumBuilder<ETargetPlatform>& type);

/// Posts each event as a scrambled form to the endpoint of the online settings, and does not watch the outcome. With no
/// endpoint it processes nothing.
class AnalyticsSystem_Internal : public InactiveAnalyticsSystem {
public:
    static constexpr char DOWNLOAD_QUEUE_GROUP_ID[] = "AnalyticsSystem_Internal";
    /// The answer goes unread, so no more of it is taken than a short reply would need.
    static constexpr int64_t MAX_RESPONSE_BYTES = 64 * 1024;
    /// Seconds.
    static constexpr float POST_DEADLINE = 30;

    AnalyticsSystem_Internal() : InactiveAnalyticsSystem("Internal", EGlobalDataHandling::NONE) {}

    static const std::string& ENDPOINT();

    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override {
        return CompleteAtOnce(onComplete);
    }
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override;

    /// A handheld is taken for a phone.
    static ETargetPlatform _pTargetPlatform();

private:
    static std::vector<FormDataEntry> BuildFormData(const std::string& eventId, const AnalyticsData& eventData);
};

}  // namespace KorviEngine::Analytics
