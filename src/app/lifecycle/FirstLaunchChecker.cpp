/*
 * Works out the answer from a stored flag, sets that flag when it was missing, and keeps the
 * answer for the rest of the run. Creation, initialisation and the query all go through the same
 * check, so whichever comes first decides.
 */
#include "app/lifecycle/FirstLaunchChecker.h"

#include "app/lifecycle/SoleInstance.h"
#include "savedata/PlayerPrefsUtils.h"

namespace {

constexpr const char* kHasDoneFirstLaunchKey = "FLC_HDFL";

}  // namespace

void FirstLaunchChecker::Describe(TypeBuilder<FirstLaunchChecker>& type) {
    type.Field("_altCheckPlayerPrefsKey", &FirstLaunchChecker::_altCheckPlayerPrefsKey);
}

bool FirstLaunchChecker::_pIsFirstLaunch() {
    if (!_instance) Log::Error("{}Missing singleton instance.  Please ensure placement in Main scene.", LOG_TAG);
    CheckSetFirstLaunchValue();
    return *_isFirstLaunch;
}

void FirstLaunchChecker::OnStartInitialising() {
    _pInitialisationState(InitialisationState::INITIALISING);
    CheckSetFirstLaunchValue();
    _pInitialisationState(InitialisationState::FINISHED);
}

void FirstLaunchChecker::CheckSetFirstLaunchValue() {
    // Deciding twice would give a wrong answer, because the first decision stores the flag that
    // the second would then find.
    if (!_isFirstLaunch) SetFirstLaunchValue();
}

void FirstLaunchChecker::SetFirstLaunchValue() {
    // Without an instance there is no alternative key, and the class's own flag alone decides.
    const std::string altKey = _instance ? _instance->_altCheckPlayerPrefsKey : "";
    const bool hasAltKey = !altKey.empty() && PlayerPrefsUtils::HasKey(altKey);
    _isFirstLaunch = !hasAltKey && !PlayerPrefsUtils::GetBool(kHasDoneFirstLaunchKey, false);
    if (*_isFirstLaunch) PlayerPrefsUtils::SetBool(kHasDoneFirstLaunchKey, true);
}

void FirstLaunchChecker::OnCreate() {
    if (ClaimSoleInstance(_instance, *this, LOG_TAG, "Instance already exists")) CheckSetFirstLaunchValue();
}

void FirstLaunchChecker::OnDestroy() {
    if (_instance != this) return;
    _instance = nullptr;
    PlayerPrefsUtils::Flush();
}
