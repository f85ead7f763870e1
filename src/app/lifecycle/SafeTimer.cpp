/*
 * Keeps a list of all living timers and moves them on together from one component's frame message.
 * A timer's time is a stored value plus the seconds since the last store, and the save event folds
 * the two together. The first frame after an app open is skipped, and time behind a popup is added
 * separately to the timers that count it.
 */
#include "app/lifecycle/SafeTimer.h"

#include <utility>
#include <vector>

#include "app/lifecycle/AppOpenCloseEvents.h"
#include "app/lifecycle/SoleInstance.h"
#include "engine/core/Time.h"
#include "foundation/text/Utils.h"

namespace {

constexpr const char* kSaveGroup = "SAFETIMER";

/// Never destroyed, so that a timer in static storage can still leave it at exit.
std::vector<SafeTimer*>& Timers() {
    static auto* timers = new std::vector<SafeTimer*>();
    return *timers;
}

std::string SaveKey(const std::string& timerID) { return Utils::MakeSafeIDStr(timerID, -1); }

}  // namespace

class SafeTimer::Updater : public Component {
    void OnCreate() override {
        ClaimSoleInstance(_pInstance, *this, LOG_TAG, "Updater: Singleton instance already exists");
    }

    void OnFrame() override {
        if (_pInstance == this) IncrementTimers(Time::UnscaledDelta());
    }

    static inline Ref<Updater> _pInstance;
};

// Subscribing to the open event also creates the AppOpenCloseEvents component if there is none.
void SafeTimer::StaticInit() {
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(OnAppOpen);
    SaveDataFacade::_pOnSave().Subscribe(SaveTimers);
    SceneObject::Create("SafeTimersUpdater").AddComponent<Updater>();
}

// The stored values take their keys from the member _timerID, as the parameter has been moved from
// by then. The member must therefore stay declared ahead of them.
SafeTimer::SafeTimer(std::string timerID, bool paused, bool pauseForPopups)
    : _timerID(std::move(timerID)),
      _pauseForPopups(pauseForPopups),
      _savedTime(SaveKey(_timerID), SaveDataFacade::GetFloat, SaveDataFacade::SetFloat, 0.0f, kSaveGroup),
      _isPaused(SaveKey(_timerID) + "_PAUSED", SaveDataFacade::GetBool, SaveDataFacade::SetBool, paused, kSaveGroup) {
    Timers().push_back(this);
}

SafeTimer::~SafeTimer() { std::erase(Timers(), this); }

// Clears both the stored and the unsaved time. Passing false also sets a paused timer running.
void SafeTimer::Reset(bool andPause) {
    StoreTime(0);
    _isPaused._pValue(andPause);
}

void SafeTimer::OnAppOpen() {
    _wasAppJustResumed = true;
    if (!AppOpenCloseEvents::_pClosedForPopup()) return;
    // With 30 seconds behind a popup, a running timer at 100 goes to 130, while one made with
    // pauseForPopups stays at 100.
    CheckAddClosedForPopupTime(static_cast<float>(AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds()));
}

void SafeTimer::CheckAddClosedForPopupTime(float closedForPopupTime) {
    for (SafeTimer* timer : Timers()) {
        if (!timer->_pauseForPopups) timer->AddTime(closedForPopupTime);
    }
}

void SafeTimer::IncrementTimers(float dt) {
    if (std::exchange(_wasAppJustResumed, false)) return;
    for (SafeTimer* timer : Timers()) timer->AddTime(dt);
}

void SafeTimer::SaveTimers() {
    // The sum is worked out before StoreTime clears the unsaved part, so a timer reads the same
    // before and after a save.
    for (SafeTimer* timer : Timers()) timer->StoreTime(timer->_pTimeSecs());
}

void SafeTimer::AddTime(float dt) {
    if (_pIsRunning()) _timeSinceSave += dt;
}

void SafeTimer::StoreTime(float seconds) {
    _savedTime._pValue(seconds);
    _timeSinceSave = 0;
}
