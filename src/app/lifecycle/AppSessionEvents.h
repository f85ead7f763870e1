#pragma once

#include "app/lifecycle/LazyServiceEvent.h"
#include "engine/scene/SceneObject.h"
#include "savedata/PlayerPrefsValue.h"

namespace KorviEngine {

/// Groups the app's opens into sessions: after a short break the old session resumes, after a long one a new one
/// begins. Lengths are seconds of open time.
class AppSessionEvents : public Component {
public:
    static constexpr char LOG_TAG[] = "[AppSessionEvents] ";
    static constexpr char RESOURCE_NAME[] = "AppSessionEvents";

    static void Describe(TypeBuilder<AppSessionEvents>& type);

    static LazyServiceEvent<> _pOnBeginSession() { return {_onBeginSession, EnsureInstance}; }
    static LazyServiceEvent<> _pOnEndSession() { return {_onEndSession, EnsureInstance}; }
    static LazyServiceEvent<> _pOnResumeSession() { return {_onResumeSession, EnsureInstance}; }

    static bool _pHasAlreadyBegunNewSession();
    static bool _pHasAlreadyResumedOldSession();

    static float _pSessionLength();
    static float _pAllSessionsLength();
    /// The session's length as of the last close.
    static float _pEndSessionLength();

private:
    static void EnsureInstance();

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnAppOpened();
    void OnAppClosed();
    void BeginSession();
    void ResumeSession();
    float ThisOpenLength() const;

    static inline Ref<AppSessionEvents> _pInstance;
    static inline Event<> _onBeginSession;
    static inline Event<> _onEndSession;
    static inline Event<> _onResumeSession;

    float _appClosedLengthMaxSecs = 600;
    PlayerPrefsValue<bool> _isNewSession{"SSFC_INS", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, true, true};
    PlayerPrefsValue<float> _currSessionLength{"SSFC_CSLN", PlayerPrefsUtils::GetFloat, PlayerPrefsUtils::SetFloat,
                                               0.0f, true};
    PlayerPrefsValue<float> _prevSessionsLength{"SSFC_PSLN", PlayerPrefsUtils::GetFloat, PlayerPrefsUtils::SetFloat,
                                                0.0f, true};
    /// The app's total open time when this open was decided; unset while the app is closed.
    std::optional<double> _openTimeAtOpen;
};

}  // namespace KorviEngine
