#pragma once

#include <optional>
#include <string>

#include "app/lifecycle/TimedEventSystem.h"
#include "engine/scene/SceneObject.h"

class SaveDataGroup;

namespace KorviEngine {

/// The entry to timed events. It owns the one event system, checks it every frame and stores it with every save. The
/// first four operations make the component, and so load the stored events, when there is none yet.
class TimedEventController : public Component {
public:
    struct Stats {
        int _registered;
        int _expired;
        int _active;
    };

    static constexpr char DEBUG_LOG_PREFIX[] = "[TimedEventController] ";
    static constexpr char SAVE_DATA_GROUP_ID[] = "TEC";
    static constexpr char SAVE_DATA_KEY[] = "D";

    /// Does nothing to an event that is running.
    static void StartEvent(const ITimedEvent& timedEvent, double duration);
    /// Starts an event that is not running.
    static void AddToEventTime(const ITimedEvent& timedEvent, double additionalTime);
    static void DeductFromEventTime(const ITimedEvent& timedEvent, double deductedTime);
    static void RegisterTimedEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete);

    static void UnRegisterTimedEvent(const ITimedEvent& timedEvent) { _eventSystem.UnRegisterEvent(timedEvent); }
    static void ForceEventFinished(const ITimedEvent& timedEvent) { _eventSystem.ForceEventFinished(timedEvent); }
    static void RemoveTimedEvent(const ITimedEvent& timedEvent) { _eventSystem.RemoveTimedEvent(timedEvent); }
    static bool IsEventActive(const ITimedEvent& timedEvent) { return _eventSystem.IsEventActive(timedEvent); }
    static std::vector<TimedEventSystem::Item> GetAllActiveEvents() { return _eventSystem.GetAllActiveEvents(); }

    /// Negative once the expiry has passed.
    static TimeSpan GetRemaingEventTime(const ITimedEvent& timedEvent);
    static std::string GetRemainingTimeFormatted(const ITimedEvent& timedEvent);
    /// "1d 2h 3m", "2h 5s" or "0s". The units' letters are left out until a controller has been made.
    static std::string TimeSpanFormattedString(TimeSpan span);

    static Stats EditorGetStats();
    static std::optional<std::string> EditorGetEventIdByIndex(int eventIndex);
    static DateTime EditorGetEventExpiryByIndex(int eventIndex);

private:
    static void EnsureInstance();
    static SaveDataGroup* _pSaveDataGroup();
    static void Save();
    static void Load();

    void OnCreate() override;
    void OnFrame() override { _eventSystem.Update(); }

    static inline Ref<TimedEventController> _instance;
    static inline TimedEventSystem _eventSystem;
    static inline SaveDataGroup* _saveDataGroup = nullptr;
    static inline bool _hasInitialised = false;
    /// The stored record is read once in a run, and is not written before that.
    static inline bool _hasLoaded = false;
};

}  // namespace KorviEngine
