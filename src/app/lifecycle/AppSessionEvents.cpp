/*
 * Listens to the app's open and close events and decides at each open whether the stored session
 * goes on or a new one begins. Session time is measured as the growth of the app's total open time
 * since the open, and is added to a stored length at each close. A check on the first frame
 * catches an open that was handled before this component subscribed.
 */
#include "app/lifecycle/AppSessionEvents.h"

#include "app/lifecycle/AppOpenCloseEvents.h"
#include "app/lifecycle/SoleInstance.h"
#include "engine/content/Content.h"

namespace KorviEngine {
namespace {

double TotalOpenTime() { return AppOpenCloseEvents::_pAppOpenTimeSpan().TotalSeconds(); }

}  // namespace

void AppSessionEvents::Describe(TypeBuilder<AppSessionEvents>& type) {
    type.Field("_appClosedLengthMaxSecs", &AppSessionEvents::_appClosedLengthMaxSecs);
}

// The stored flag still holds the last run's answer until this run's open has been handled, hence
// the first test.
bool AppSessionEvents::_pHasAlreadyBegunNewSession() {
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _pInstance && _pInstance->_isNewSession._pValue();
}

bool AppSessionEvents::_pHasAlreadyResumedOldSession() {
    return AppOpenCloseEvents::_pHasHandledAppOpen() && _pInstance && !_pInstance->_isNewSession._pValue();
}

float AppSessionEvents::_pSessionLength() {
    return _pInstance ? _pEndSessionLength() + _pInstance->ThisOpenLength() : 0;
}

float AppSessionEvents::_pAllSessionsLength() {
    return _pInstance ? _pInstance->_prevSessionsLength._pValue() + _pSessionLength() : 0;
}

float AppSessionEvents::_pEndSessionLength() { return _pInstance ? _pInstance->_currSessionLength._pValue() : 0; }

float AppSessionEvents::ThisOpenLength() const {
    return _openTimeAtOpen ? static_cast<float>(TotalOpenTime() - *_openTimeAtOpen) : 0;
}

void AppSessionEvents::EnsureInstance() {
    if (_pInstance) return;
    const SceneObject* resource = Resources::Load<SceneObject>(RESOURCE_NAME);
    if (!resource) return void(SceneObject::Create(RESOURCE_NAME).AddComponent<AppSessionEvents>());
    SceneObject& copy = Instantiate(*resource);
    copy.SetName(RESOURCE_NAME);
    copy.SetActive(true);
    // The copy's OnCreate fills _pInstance. If it is still empty, the asset brought no working
    // component and the copy is thrown away.
    if (_pInstance) return;
    Log::Info("{}EnsureInstance: Failed to instantiate asset: {}", LOG_TAG, resource->Name());
    Destroy(&copy);
}

void AppSessionEvents::OnCreate() {
    if (!ClaimSoleInstance(_pInstance, *this, LOG_TAG)) return;
    AppOpenCloseEvents::_pOnAppOpen().Subscribe(this, &AppSessionEvents::OnAppOpened);
    AppOpenCloseEvents::_pOnAppClose().Subscribe(this, &AppSessionEvents::OnAppClosed);
}

// If the open event did reach this component, _openTimeAtOpen is already set and the second call
// does nothing.
void AppSessionEvents::OnFirstFrame() {
    if (_pInstance == this && AppOpenCloseEvents::_pHasHandledAppOpen()) OnAppOpened();
}

void AppSessionEvents::OnAppOpened() {
    if (_openTimeAtOpen || AppOpenCloseEvents::_pClosedForPopup()) return;
    _openTimeAtOpen = TotalOpenTime();
    if (AppOpenCloseEvents::_pHasAppClosedTime()) {
        // The limit is inclusive: with 600, a break of 600 seconds resumes and one of 601 does
        // not. With no stored close time, a session begins without an end event.
        if (AppOpenCloseEvents::_pAppClosedTimeSpan().TotalSeconds() <= _appClosedLengthMaxSecs) return ResumeSession();
        // Raised before BeginSession zeroes the current length, so subscribers can still read how
        // long the ended session was.
        _onEndSession.Raise();
    }
    BeginSession();
}

void AppSessionEvents::OnAppClosed() {
    if (AppOpenCloseEvents::_pClosedForPopup()) return;
    // The length must be taken while _openTimeAtOpen is set, since ThisOpenLength gives 0 without
    // it. With 300 stored and 40 in this open, 340 is stored; the reset then keeps the 40 from
    // being counted twice.
    _currSessionLength._pValue(_pSessionLength());
    _openTimeAtOpen.reset();
}

void AppSessionEvents::BeginSession() {
    _isNewSession._pValue(true);
    // Moves the ended session into the total before clearing it: 1000 and 300 become 1300 and 0.
    _prevSessionsLength._pValue(_prevSessionsLength._pValue() + _currSessionLength._pValue());
    _currSessionLength._pValue(0);
    _onBeginSession.Raise();
}

void AppSessionEvents::ResumeSession() {
    _isNewSession._pValue(false);
    _onResumeSession.Raise();
}

}  // namespace KorviEngine
