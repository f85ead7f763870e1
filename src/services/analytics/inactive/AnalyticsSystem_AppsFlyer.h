#pragma once

#include "savedata/PlayerPrefsValue.h"
#include "services/analytics/SoleAdapter.h"
#include "services/analytics/inactive/InactiveAnalyticsSystem.h"

struct Decimal;

namespace KorviEngine::Analytics {

/// An attribution adapter that sends nothing, but keeps the conversion data that it is given.
class AnalyticsSystem_AppsFlyer : public SoleAdapter<AnalyticsSystem_AppsFlyer, InactiveAnalyticsSystem> {
public:
    static void Describe(TypeBuilder<AnalyticsSystem_AppsFlyer>& type);
    AnalyticsSystem_AppsFlyer() : SoleAdapter("AppsFlyer", EGlobalDataHandling::NONE) {}

    static std::string _pAndroidBundleId();
    /// Both need a live adapter.
    static std::optional<std::string> _pConversionData();
    static void _pConversionData(const std::string& data);
    static void SendTutorialCompleteEvent() {}
    static void SendPurchaseEvent(const std::string& /*productID*/, const Decimal& /*price*/,
                                  const std::string& /*currency*/) {}

    /// Calls back once the data is known, or `_initWaitForConversionDataSecs` have passed.
    void WaitForConversionData(std::function<void()> onComplete);

    static inline Event<const std::string&> _OnConversionDataReceived;

private:
    void OnFrame() override;

    std::string _appsFlyerKey;
    std::string _appleAppId;
    float _initWaitForConversionDataSecs = 0;
    bool _setCustomUserID = false;

    PlayerPrefsValue<std::string> _conversionData{"AnFcAF_CD", PlayerPrefsUtils::GetString, PlayerPrefsUtils::SetString,
                                                  std::string(), true};
    float _waitTimer = 0;
    std::function<void()> _onInitComplete;
};

}  // namespace KorviEngine::Analytics
