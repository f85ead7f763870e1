#pragma once

#include <optional>
#include <string>

#include "app/startup/InitialisationProxy.h"

/// Decides, once a run, whether this is the app's first launch on the device, and records that it has happened.
class FirstLaunchChecker : public Component, public InitialisationProxy::ITarget {
public:
    static constexpr const char* LOG_TAG = "[FirstLaunchChecker] ";

    static void Describe(TypeBuilder<FirstLaunchChecker>& type);

    static bool _pIsFirstLaunch();

    void OnStartInitialising() override;

private:
    static void CheckSetFirstLaunchValue();
    static void SetFirstLaunchValue();

    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<FirstLaunchChecker> _instance;
    static inline std::optional<bool> _isFirstLaunch;

    /// A store key whose presence also shows an earlier launch; empty for none.
    std::string _altCheckPlayerPrefsKey;
};
