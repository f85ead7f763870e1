#pragma once

#include "app/lifecycle/LazyServiceEvent.h"
#include "engine/core/TimeSpan.h"
#include "engine/scene/Component.h"

/// Turns the first frame, pause, resume and quit into two strictly alternating events: the app opened, and the app
/// closed. It also keeps the time of the last close, and how long the app has been open over all runs.
class AppOpenCloseEvents : public Component {
public:
    static constexpr const char* LOG_TAG = "[AppOpenCloseEvents] ";
    static constexpr const char* SAVE_DATA_GROUP_ID = "AOCE";

    static LazyServiceEvent<> _pOnAppOpen();
    /// The close time has been stored when this is raised.
    static LazyServiceEvent<> _pOnAppClose();

    /// These two change only after the event's subscribers have run.
    static bool _pHasHandledAppOpen();
    static bool _pHasHandledAppClose();

    static bool _pHasAppClosedTime();
    /// The time since the last close, which may lie in an earlier run. Means nothing without `_pHasAppClosedTime`.
    static TimeSpan _pAppClosedTimeSpan();
    static TimeSpan _pAppOpenTimeSpan();
    /// Whether a full-screen advert or a purchase caused the last close; kept until the next open has been raised.
    static bool _pClosedForPopup();

private:
    static void EnsureInstance();
    bool IsInstance() const { return _pInstance == this; }

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnQuit() override;
    void OnDestroy() override;

    static inline Ref<AppOpenCloseEvents> _pInstance;
};
