#pragma once

#include "engine/core/Event.h"
#include "services/analytics/SoleAdapter.h"
#include "services/analytics/inactive/InactiveAnalyticsSystem.h"

// Adapters that keep a service's settings and entry points, and have no service behind them.
namespace KorviEngine::Analytics {

class AnalyticsSystem_Adjust : public InactiveAnalyticsSystem {
public:
    enum class EAdjustEnvironment { SANDBOX, PRODUCTION };

    static void Describe(TypeBuilder<AnalyticsSystem_Adjust>& type);
    AnalyticsSystem_Adjust() : InactiveAnalyticsSystem("Adjust", EGlobalDataHandling::SET_ONE) {}

    void InitAdjust(const std::string& /*adjustAppToken*/) {}

private:
    std::string _appToken_Android;
    std::string _appToken_iOS;
    EAdjustEnvironment _envInternal = EAdjustEnvironment::SANDBOX;
    EAdjustEnvironment _envSubmission = EAdjustEnvironment::PRODUCTION;
};

void Describe(EnumBuilder<AnalyticsSystem_Adjust::EAdjustEnvironment>& type);

class AnalyticsSystem_Amplitude : public InactiveAnalyticsSystem {
public:
    static void Describe(TypeBuilder<AnalyticsSystem_Amplitude>& type);
    AnalyticsSystem_Amplitude()
        : InactiveAnalyticsSystem("Amplitude", EGlobalDataHandling::SET_ALL, Consent::Unsupported) {}

private:
    std::string _apiKey;
    bool _trackSessionEvents = false;
};

class AnalyticsSystem_DeltaDNA : public InactiveAnalyticsSystem {
public:
    AnalyticsSystem_DeltaDNA() : InactiveAnalyticsSystem("DeltaDNA", EGlobalDataHandling::NONE) {}
};

class AnalyticsSystem_Firebase : public SoleAdapter<AnalyticsSystem_Firebase, InactiveAnalyticsSystem> {
public:
    static void Describe(TypeBuilder<AnalyticsSystem_Firebase>& type);
    AnalyticsSystem_Firebase() : SoleAdapter("Firebase", EGlobalDataHandling::SET_ONE) {}

    static void SetGlobalDataStatic(const std::string&, const AnalyticsValue&) {}
    /// With a live adapter, logs that it failed.
    static void SendAdImpression(const std::string& adPlatform, const std::string& adSource,
                                 const std::string& adUnitName, const std::string& adFormat,
                                 const std::string& currency, double value);

private:
    bool _setUserID = false;
};

class AnalyticsSystem_Flurry : public InactiveAnalyticsSystem {
public:
    static void Describe(TypeBuilder<AnalyticsSystem_Flurry>& type);
    AnalyticsSystem_Flurry() : InactiveAnalyticsSystem("Flurry", EGlobalDataHandling::SET_ONE, Consent::Unsupported) {}

    static void SetGlobalDataStatic(const std::string&, const AnalyticsValue&) {}

private:
    std::string _androidApiKey;
    std::string _iOSApiKey;
    bool _crashReporting = false;
    bool _logEnabled = false;
    int _logLevel = 0;
};

class AnalyticsSystem_BrevoKit : public SoleAdapter<AnalyticsSystem_BrevoKit, InactiveAnalyticsSystem> {
public:
    AnalyticsSystem_BrevoKit() : SoleAdapter("BrevoKit", EGlobalDataHandling::REQUEST, Consent::Unsupported) {}

    static bool InitialiseStatic(const std::function<void()>& /*onComplete*/) { return false; }
    static void LevelComplete(const AnalyticsData& /*params*/) {}
    /// Warns of each key that it overwrites.
    static void AddGlobalDataToDict(AnalyticsData& dict);
};

class AnalyticsSystem_Singular : public InactiveAnalyticsSystem {
public:
    static void Describe(TypeBuilder<AnalyticsSystem_Singular>& type);
    AnalyticsSystem_Singular() : InactiveAnalyticsSystem("Singular", EGlobalDataHandling::NONE) {}

    static void SetCustomUserID(const std::string& /*userID*/) {}
    /// Waits for the service to start, and has nothing to set even then.
    static void SetGlobalProperty(const std::string& key, const std::string& value);
    static void SendAdImpression(const std::string& /*adPlatform*/, const std::string& /*currency*/, double /*value*/) {
    }

    static inline bool _isInitialized = false;
    static inline Event<> _onInitialized;

private:
    std::string _facebookAppID;
    bool _enableSKAN = false;
};

/// The engine has no analytics service of its own to switch on.
class AnalyticsSystem_EngineAnalytics : public InactiveAnalyticsSystem {
public:
    AnalyticsSystem_EngineAnalytics()
        : InactiveAnalyticsSystem("Tolven", EGlobalDataHandling::NONE, Consent::Unsupported) {}

    bool Initialise(std::optional<bool>, std::function<void()> onComplete) override {
        return CompleteAtOnce(onComplete);
    }
};

}  // namespace KorviEngine::Analytics
