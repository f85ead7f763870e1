#include "services/analytics/inactive/AnalyticsSystem_AppsFlyer.h"

#include "app/startup/QuarnBuildInfo.h"
#include "engine/core/Time.h"

namespace KorviEngine::Analytics {

void AnalyticsSystem_AppsFlyer::Describe(TypeBuilder<AnalyticsSystem_AppsFlyer>& type) {
    type.Field("_appsFlyerKey", &AnalyticsSystem_AppsFlyer::_appsFlyerKey)
        .Field("_appleAppId", &AnalyticsSystem_AppsFlyer::_appleAppId)
        .Field("_initWaitForConversionDataSecs", &AnalyticsSystem_AppsFlyer::_initWaitForConversionDataSecs)
        .Field("_setCustomUserID", &AnalyticsSystem_AppsFlyer::_setCustomUserID);
}

std::string AnalyticsSystem_AppsFlyer::_pAndroidBundleId() { return QuarnBuildInfo::_pBundleId(); }

std::optional<std::string> AnalyticsSystem_AppsFlyer::_pConversionData() {
    if (!_pInstance() || _pInstance()->_conversionData._pValue().empty()) return std::nullopt;
    return _pInstance()->_conversionData._pValue();
}

void AnalyticsSystem_AppsFlyer::_pConversionData(const std::string& data) {
    if (_pInstance()) _pInstance()->_conversionData._pValue(data);
}

void AnalyticsSystem_AppsFlyer::WaitForConversionData(std::function<void()> onComplete) {
    _waitTimer = _initWaitForConversionDataSecs;
    _onInitComplete = std::move(onComplete);
}

void AnalyticsSystem_AppsFlyer::OnFrame() {
    if (!_onInitComplete) return;
    _waitTimer -= Time::Delta();
    if (_waitTimer <= 0 || _pConversionData()) std::exchange(_onInitComplete, nullptr)();
}

}  // namespace KorviEngine::Analytics
