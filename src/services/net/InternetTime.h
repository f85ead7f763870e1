#pragma once

#include <functional>
#include <optional>

#include "app/startup/InitialisationProxy.h"
#include "engine/core/Time.h"

class HttpRequest;

namespace KorviEngine {

/// A calendar taken from a web server's "date" header, so that the player cannot set it. It is read again every minute
/// and after every pause. The fallback getters give the device's time while no server's is known, which with no server
/// in the online settings is always.
class InternetTime : public Component, public InitialisationProxy::ITarget {
public:
    using Action = std::function<void()>;

    static constexpr char LOG_TAG[] = "[InternetTime] ";

    static void Describe(TypeBuilder<InternetTime>& type);

    /// Makes one when there is none, unless the app is quitting.
    static InternetTime* _pEnsureInstance();
    static bool _pHasInternetTime();

    static DateTime _pInternetNowUtc() { return Now(false); }
    static DateTime _pInternetNowLocal() { return ToLocal(Now(false)); }
    static DateTime _pInternetTodayUtc() { return _pInternetNowUtc().Date(); }
    static DateTime _pInternetTodayLocal() { return _pInternetNowLocal().Date(); }

    static DateTime _pDeviceNowUtc() { return Time::UtcDate(); }
    static DateTime _pDeviceNowLocal() { return Time::LocalDate(); }
    static DateTime _pDeviceTodayUtc() { return _pDeviceNowUtc().Date(); }
    static DateTime _pDeviceTodayLocal() { return _pDeviceNowLocal().Date(); }

    static DateTime _pFallbackNowUtc() { return Now(true); }
    static DateTime _pFallbackNowLocal() { return ToLocal(Now(true)); }
    static DateTime _pFallbackTodayUtc() { return _pFallbackNowUtc().Date(); }
    static DateTime _pFallbackTodayLocal() { return _pFallbackNowLocal().Date(); }
    static DateTime _pFallbackNow() { return _pFallbackNowLocal(); }
    static DateTime _pFallbackToday() { return _pFallbackTodayLocal(); }

    /// The day before the one this build was made on. A server's date before it, or decades after it, is refused.
    static DateTime EarliestServerDate();

    /// With neither a server's time nor `fallback`, logs an error and gives the earliest date.
    DateTime GetNowUtc(bool fallback) const;
    DateTime GetNowLocal(bool fallback) const { return ToLocal(GetNowUtc(fallback)); }

    /// `onComplete` runs when the synchronisation has ended, whichever way.
    void Init(Action onComplete = nullptr);
    void GetInternetTime(Action onComplete = nullptr) { StartRoutine(Synchronise(std::move(onComplete))); }
    void RequestServerTimeSync() { _wantServerTimeSync = true; }
    void ScheduleServerTimeSync() { _serverTimeSyncTimer = _serverTimeSyncPeriodSecs; }
    void UpdateServerTimeSync(float dt);

    void OnStartInitialising() override;
    InitialisationState OnUpdateInitialising() override;

private:
    static DateTime Now(bool fallback);
    static DateTime ToLocal(DateTime utc);

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    Routine Synchronise(Action onComplete);
    void TakeResponse(const HttpRequest& response, DateTime requestTime);

    static inline Ref<InternetTime> _instance;

    EInitializeType _initType = EInitializeType::AWAKE;
    bool _useDeviceTime = false;
    float _serverTimeSyncPeriodSecs = 60;
    /// 0 or less waits without limit.
    float _initWaitTimeout = 4;

    bool _isInitialised = false;
    float _serverTimeSyncTimer = 0;
    bool _wantServerTimeSync = false;
    /// How far the server's clock was ahead of the device's at the last success.
    std::optional<TimeSpan> _serverLead;
    double _initStartTime = 0;
};

}  // namespace KorviEngine
