/*
 * Forwards events to the social network as app events. Starting up means waiting in a routine
 * until the network is ready, then reporting install and launch, and only then telling the caller
 * that the adapter is complete. The install, launch and purchase reports depend on a flag set in
 * content; custom events are sent without it.
 */
#include "services/analytics/AnalyticsSystem_FacebookAnalytics.h"

#include "savedata/PlayerPrefsValue.h"
#include "services/social/SocialNetwork.h"

namespace KorviEngine::Analytics {

using Adapter = AnalyticsSystem_FacebookAnalytics;

void Adapter::Describe(TypeBuilder<Adapter>& type) {
    type.Field("_manualLogAppEventsEnabled", &Adapter::_manualLogAppEventsEnabled);
}

bool Adapter::Initialise(std::optional<bool>, std::function<void()> onComplete) {
    // Returns true at once, while `onComplete` follows later from the routine.
    StartRoutine(AwaitNetwork(std::move(onComplete)));
    return true;
}

Routine Adapter::AwaitNetwork(std::function<void()> onComplete) {
    while (!SocialNetwork::Current().IsInitialised()) co_await NextFrame();
    // Comes before `onComplete`, so the launch reports precede the events that the facade has held
    // back for this adapter.
    CheckSendLaunchEvents();
    if (onComplete) onComplete();
}

void Adapter::CheckSendLaunchEvents() const {
    if (!_manualLogAppEventsEnabled) return;
    PlayerPrefsValue<bool> hasSentInstallEvent{"AS_FaA_HSIE", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool,
                                               false, true};
    // The flag is kept in the player prefs: the first run with reports enabled sends "AppInstall"
    // and "AppLaunch", later runs only "AppLaunch".
    if (!hasSentInstallEvent._pValue()) SocialNetwork::Current().LogAppEvent("AppInstall");
    hasSentInstallEvent._pValue(true);
    SocialNetwork::Current().LogAppEvent("AppLaunch");
}

bool Adapter::CustomEventStatic(const std::string& eventId, const AnalyticsData& eventData) {
    SocialNetwork::Current().LogAppEvent(eventId, std::nullopt, eventData);
    return true;
}

void Adapter::SendCompletedTutorialEvent() {
    // Needs an adapter to exist but, unlike a purchase, not the flag.
    if (_pInstance()) CustomEventStatic("fb_mobile_tutorial_completion", {{"fb_success", 1}});
}

void Adapter::SendPurchaseEvent(const std::string& productID, const Decimal& value, const std::string& currency) {
    if (!_pInstance()) return;
    if (!_pInstance()->_manualLogAppEventsEnabled)
        return Log::Error("{}SendPurchaseEvent: Logging app events disabled", LOG_TAG);
    SocialNetwork::Current().LogPurchase(value, currency, {{"fb_content_id", productID}});
}

}  // namespace KorviEngine::Analytics
