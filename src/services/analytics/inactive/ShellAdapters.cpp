#include "services/analytics/inactive/ShellAdapters.h"

#include "services/analytics/AnalyticsFacade.h"

namespace KorviEngine::Analytics {

void Describe(EnumBuilder<AnalyticsSystem_Adjust::EAdjustEnvironment>& type) { type.Values({"SANDBOX", "PRODUCTION"}); }

void AnalyticsSystem_Adjust::Describe(TypeBuilder<AnalyticsSystem_Adjust>& type) {
    type.Field("_appToken_Android", &AnalyticsSystem_Adjust::_appToken_Android)
        .Field("_appToken_iOS", &AnalyticsSystem_Adjust::_appToken_iOS)
        .Field("_envInternal", &AnalyticsSystem_Adjust::_envInternal)
        .Field("_envSubmission", &AnalyticsSystem_Adjust::_envSubmission);
}

void AnalyticsSystem_Amplitude::Describe(TypeBuilder<AnalyticsSystem_Amplitude>& type) {
    type.Field("_apiKey", &AnalyticsSystem_Amplitude::_apiKey)
        .Field("_trackSessionEvents", &AnalyticsSystem_Amplitude::_trackSessionEvents);
}

void AnalyticsSystem_Firebase::Describe(TypeBuilder<AnalyticsSystem_Firebase>& type) {
    type.Field("_setUserID", &AnalyticsSystem_Firebase::_setUserID);
}

void AnalyticsSystem_Flurry::Describe(TypeBuilder<AnalyticsSystem_Flurry>& type) {
    type.Field("_androidApiKey", &AnalyticsSystem_Flurry::_androidApiKey)
        .Field("_iOSApiKey", &AnalyticsSystem_Flurry::_iOSApiKey)
        .Field("_crashReporting", &AnalyticsSystem_Flurry::_crashReporting)
        .Field("_logEnabled", &AnalyticsSystem_Flurry::_logEnabled)
        .Field("_logLevel", &AnalyticsSystem_Flurry::_logLevel);
}

void AnalyticsSystem_Singular::Describe(TypeBuilder<AnalyticsSystem_Singular>& type) {
    type.Field("_facebookAppID", &AnalyticsSystem_Singular::_facebookAppID)
        .Field("_enableSKAN", &AnalyticsSystem_Singular::_enableSKAN);
}

void AnalyticsSystem_Firebase::SendAdImpression(const std::string&, const std::string&, const std::string&,
                                                const std::string&, const std::string&, double) {
    if (_pInstance()) Log::Error("[AnalyticsSystem_Firebase] SendAdImpression: Failed to send");
}

void AnalyticsSystem_BrevoKit::AddGlobalDataToDict(AnalyticsData& dict) {
    for (const auto& [key, value] : AnalyticsFacade::_pGlobalData()) {
        if (dict.Contains(key))
            Log::Warning("[AnalyticsSystem_BrevoKit] AddGlobalDataToDict: Dict already contains key: {}", key);
        dict.Set(key, value);
    }
}

void AnalyticsSystem_Singular::SetGlobalProperty(const std::string&, const std::string&) {
    if (!_isInitialized) _onInitialized.Subscribe([] {});
}

}  // namespace KorviEngine::Analytics
