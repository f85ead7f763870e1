#pragma once

#include <string>

#include "engine/core/TimeSpan.h"
#include "savedata/SaveDataValue.h"

/// A named stopwatch of play time that outlasts restarts. It adds up unscaled frame times, so the device's calendar,
/// the time scale and time spent in the background do not move it.
class SafeTimer {
public:
    static constexpr const char* LOG_TAG = "[SafeTimer] ";

    /// Sets all timers running. Called once, before the first scene.
    static void StaticInit();

    /// What is stored under this id wins over `paused`.
    SafeTimer(std::string timerID, bool paused, bool pauseForPopups);
    SafeTimer(const SafeTimer&) = delete;
    SafeTimer& operator=(const SafeTimer&) = delete;
    ~SafeTimer();

    bool _pIsPaused() const { return _isPaused._pValue(); }
    bool _pIsRunning() const { return !_pIsPaused(); }
    float _pTimeSecs() const { return _savedTime._pValue() + _timeSinceSave; }
    TimeSpan _pTimeSpan() const { return TimeSpan::FromSeconds(_pTimeSecs()); }
    std::string _pLogTag() const { return "[SafeTimer:" + _timerID + "] "; }

    void Pause() { _isPaused._pValue(true); }
    void Resume() { _isPaused._pValue(false); }
    void Reset(bool andPause);

    class Updater;

private:
    static void OnAppOpen();
    static void CheckAddClosedForPopupTime(float closedForPopupTime);
    static void IncrementTimers(float dt);
    static void SaveTimers();

    void AddTime(float dt);
    void StoreTime(float seconds);

    static inline bool _wasAppJustResumed = false;

    std::string _timerID;
    bool _pauseForPopups;
    float _timeSinceSave = 0;
    SaveDataValue<float> _savedTime;
    SaveDataValue<bool> _isPaused;
};
