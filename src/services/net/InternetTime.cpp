/*
 * Keeps an estimate of the true time by asking a web server for its date and storing how far that
 * lies ahead of the device's clock. A synchronisation runs as a routine: it sends the request,
 * waits for it over frames, takes the date if it is believable, and restarts the timer for the
 * next one. The getters add the stored lead to the device's time, so they answer at once without
 * any network call. One instance serves all static getters and is made on demand.
 */
#include "services/net/InternetTime.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/SceneObject.h"
#include "services/net/OnlineSettings.h"

namespace KorviEngine {
namespace {

/// The time server's page goes unread: only its date header counts.
constexpr int64_t kMaxResponseBytes = 1 << 20;
/// Seconds.
constexpr double kSyncDeadline = 15;
constexpr double kMostYearsAfterBuild = 30;

/// Stops at the calendar's ends, whatever a server has claimed.
DateTime Shifted(DateTime moment, TimeSpan shift) {
    return {std::clamp(moment.ticks + shift.ticks, DateTime::Min().ticks, DateTime::Max().ticks)};
}

/// The compiler's date reads "Mmm dd yyyy", with a blank before a single-digit day, or "??? ?? ????" without a clock.
std::optional<DateTime> BuildDay() {
    std::string text = __DATE__;
    // Index 4 is the tens digit of the day: "Jan  7" becomes "Jan 07", which the two-digit "dd"
    // can match.
    if (text[4] == ' ') text[4] = '0';
    return DateTime::ParseExact(text, "MMM dd yyyy");
}

// The window runs from the day before the build to 30 * 365.25 = 10957.5 days later, so a server
// with a badly set clock cannot move the calendar far.
bool IsPlausible(DateTime serverDate) {
    const DateTime earliest = InternetTime::EarliestServerDate();
    return serverDate >= earliest && serverDate <= earliest.AddDays(kMostYearsAfterBuild * 365.25);
}

}  // namespace

void InternetTime::Describe(TypeBuilder<InternetTime>& type) {
    type.Field("_initType", &InternetTime::_initType)
        .Field("_useDeviceTime", &InternetTime::_useDeviceTime)
        .Field("_serverTimeSyncPeriodSecs", &InternetTime::_serverTimeSyncPeriodSecs)
        .Field("_initWaitTimeout", &InternetTime::_initWaitTimeout);
}

DateTime InternetTime::EarliestServerDate() {
    // The build's local day may already have begun where it was made while the servers' is still the one before.
    static const DateTime earliest = [] {
        const std::optional<DateTime> day = BuildDay();
        return day ? *day - TimeSpan::FromDays(1) : DateTime::Min();
    }();
    return earliest;
}

InternetTime* InternetTime::_pEnsureInstance() {
    if (!_instance && !Engine::Current().IsQuitting())
        SceneObject::Create("InternetTime (on-demand)").AddComponent<InternetTime>();
    // OnCreate stores the new component in _instance, so the field is read again here. It is null
    // when there was none and the app is quitting.
    return _instance;
}

bool InternetTime::_pHasInternetTime() {
    return _pEnsureInstance() && (_instance->_serverLead || _instance->_useDeviceTime);
}

// The earliest date stands for "no time known" and is passed through unshifted, so that callers
// can still recognise it.
DateTime InternetTime::ToLocal(DateTime utc) { return utc == DateTime::Min() ? utc : Shifted(utc, Time::UtcOffset()); }

DateTime InternetTime::Now(bool fallback) {
    if (_pEnsureInstance()) return _instance->GetNowUtc(fallback);
    Log::Warning("{}No InternetTime instance", LOG_TAG);
    return fallback ? _pDeviceNowUtc() : DateTime::Min();
}

// Device time, when switched on, wins over a known server lead. Otherwise a lead of 5 minutes
// turns a device time of 12:00 into 12:05.
DateTime InternetTime::GetNowUtc(bool fallback) const {
    if (_serverLead && !_useDeviceTime) return Shifted(_pDeviceNowUtc(), *_serverLead);
    if (_useDeviceTime || fallback) return _pDeviceNowUtc();
    Log::Error("{}GetNowUtc: No valid time data", LOG_TAG);
    return DateTime::Min();
}

// The newest instance wins. The other callbacks compare _instance with this, so that a replaced
// one starts no more synchronisations.
void InternetTime::OnCreate() {
    if (_instance) {
        Log::Warning("{}Replacing existing singleton", LOG_TAG);
        Destroy(&_instance->Object());
    }
    _instance = this;
    Object().KeepAcrossLoads();
    if (_initType == EInitializeType::AWAKE) Init();
}

void InternetTime::OnFirstFrame() {
    if (_instance == this && _initType == EInitializeType::START) Init();
}

void InternetTime::OnFrame() {
    if (_instance == this && _isInitialised) UpdateServerTimeSync(Time::UnscaledDelta());
}

void InternetTime::OnPause(bool isPaused) {
    if (_instance == this && _isInitialised && !isPaused) RequestServerTimeSync();
}

void InternetTime::UpdateServerTimeSync(float dt) {
    // A timer at 0 is idle and not due, so one expiry asks for one synchronisation; the timer runs
    // again once a response has been handled.
    if (_serverTimeSyncTimer > 0) {
        _serverTimeSyncTimer = std::max(_serverTimeSyncTimer - dt, 0.0f);
        if (_serverTimeSyncTimer == 0) RequestServerTimeSync();
    }
    // Clearing the flag as it is read merges a resume and an expiry in the same frame into one
    // request.
    if (std::exchange(_wantServerTimeSync, false)) GetInternetTime();
}

// Frames and pauses trigger nothing until this first synchronisation has ended. _isInitialised is
// then set even if no server time was obtained, so later attempts can still succeed.
void InternetTime::Init(Action onComplete) {
    GetInternetTime([this, onComplete = std::move(onComplete)] {
        _isInitialised = true;
        if (onComplete) onComplete();
    });
}

Routine InternetTime::Synchronise(Action onComplete) {
    if (const std::string& server = OnlineSettings::Current().timeServer; !server.empty()) {
        const DateTime requestTime = _pDeviceNowUtc();
        HttpRequest request(server);
        request.SetMaxBodyBytes(kMaxResponseBytes);
        request.SetDeadline(kSyncDeadline);
        request.Send();
        while (!request.IsDone()) co_await NextFrame();
        TakeResponse(request, requestTime);
        // Also runs after a failed response, which is therefore tried again after the usual
        // period. With no server address the timer stays idle.
        ScheduleServerTimeSync();
    }
    if (onComplete) onComplete();
}

// A refused response leaves the earlier lead in place. For a request sent at 10:00:00 and answered
// at 10:00:04 by the device's clock, the midpoint is 10:00:02, so a server date of 10:05:02 gives
// a lead of 5 minutes.
void InternetTime::TakeResponse(const HttpRequest& response, DateTime requestTime) {
    const std::string* header = response.ResponseHeaders().Find("DATE");
    const auto serverTime = header ? DateTime::ParseExact(*header, DateTime::kHttpPattern) : std::nullopt;
    if (!response.Error().empty()) return Log::Warning("{}GetInternetTime: Error: {}", LOG_TAG, response.Error());
    if (!serverTime) return Log::Warning("{}GetInternetTime: Error: No readable date header", LOG_TAG);
    if (!IsPlausible(*serverTime))
        return Log::Warning("{}GetInternetTime: Error: No server can send the date [{}]", LOG_TAG, *header);
    // The server is taken to have answered halfway through the round trip.
    _serverLead = *serverTime - (requestTime + TimeSpan{(_pDeviceNowUtc() - requestTime).ticks / 2});
}

void InternetTime::OnStartInitialising() {
    // Set first, because finish may run within this very call and its FINISHED must be the last
    // word.
    _pInitialisationState(InitialisationState::INITIALISING);
    _initStartTime = Time::RealNow();
    const auto finish = [this] { _pInitialisationState(InitialisationState::FINISHED); };
    _initType == EInitializeType::INIT_FACADE ? Init(finish) : finish();
}

InitialisationState InternetTime::OnUpdateInitialising() {
    const bool isWaiting = _pInitialisationState() == InitialisationState::INITIALISING;
    // Giving up ends only the waiting. With the default of 4 seconds, the request may go on until
    // its 15-second deadline and still supply a lead.
    if (isWaiting && _initWaitTimeout > 0 && Time::RealNow() - _initStartTime > _initWaitTimeout) {
        Log::Warning("{}Initialization timed out after {:g} seconds", LOG_TAG, _initWaitTimeout);
        _pInitialisationState(InitialisationState::FINISHED);
    }
    return _pInitialisationState();
}

}  // namespace KorviEngine
