#pragma once

#include "services/analytics/IAnalyticsSystem.h"
#include "services/analytics/SoleAdapter.h"

struct Decimal;

namespace KorviEngine::Analytics {

/// Reports events to the social network as app events. It starts only once the `FacebookFacade` has initialised the
/// network, and until then the analytics facade holds every event back.
class AnalyticsSystem_FacebookAnalytics : public SoleAdapter<AnalyticsSystem_FacebookAnalytics, Component>,
                                          public IAnalyticsSystem {
public:
    static constexpr char LOG_TAG[] = "[AnalyticsSystem_FacebookAnalytics] ";

    static void Describe(TypeBuilder<AnalyticsSystem_FacebookAnalytics>& type);

    static bool CustomEventStatic(const std::string& eventId, const AnalyticsData& eventData);
    static void SendCompletedTutorialEvent();
    static void SendPurchaseEvent(const std::string& productID, const Decimal& value, const std::string& currency);

    std::string _pSystemID() const override { return "Facebook"; }
    bool _pWantActive() const override { return true; }
    EGlobalDataHandling _pGlobalDataHandling() const override { return EGlobalDataHandling::NONE; }
    bool Initialise(std::optional<bool> hasUserConsent, std::function<void()> onComplete) override;
    void SetUserConsent(std::optional<bool>) override {}
    void SetGlobalData(const std::string&, const AnalyticsValue&) override {}
    void SetAllGlobalData(const AnalyticsData&) override {}
    bool CustomEvent(const std::string& eventId, const AnalyticsData& eventData) override {
        return CustomEventStatic(eventId, eventData);
    }

private:
    Routine AwaitNetwork(std::function<void()> onComplete);
    void CheckSendLaunchEvents() const;

    /// Switches the install, launch and purchase reports on.
    bool _manualLogAppEventsEnabled = false;
};

}  // namespace KorviEngine::Analytics
