/*
 * Puts static calls in front of one shared event system and keeps that system in step with the
 * save data. Loading and saving pass it as JSON through a save data group, and a load is tried
 * before each write so that stored events are not replaced by an empty system. The rest turns
 * remaining time into short text and gives lookups by index.
 */
#include "app/lifecycle/TimedEventController.h"

#include "app/lifecycle/NetworkTime.h"
#include "engine/content/RecordJson.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "savedata/SaveDataFacade.h"
#include "savedata/SaveDataGroup.h"

namespace KorviEngine {
namespace {

constexpr char kNoTime[] = "0s";

}  // namespace

void TimedEventController::EnsureInstance() {
    if (!_instance) SceneObject::Create("TimedEventManager").AddComponent<TimedEventController>();
    // Tries again in case the save data group was not available when the component was made; once
    // loaded, this returns at once.
    Load();
}

void TimedEventController::OnCreate() {
    Object().KeepAcrossLoads();
    if (!_instance) _instance = this;
    SaveDataFacade::_pOnSave().Subscribe(this, Save);
    Load();
    _hasInitialised = true;
}

SaveDataGroup* TimedEventController::_pSaveDataGroup() {
    // Only a group that was really obtained is remembered, so a null result is asked for again at
    // the next call.
    if (!_saveDataGroup) _saveDataGroup = SaveDataFacade::CreateSaveDataGroup(SAVE_DATA_GROUP_ID);
    return _saveDataGroup;
}

void TimedEventController::Load() {
    if (_hasLoaded || !_pSaveDataGroup()) return;
    // Set only once there is a group, but before the text is read, so an empty or unreadable
    // record is not read again.
    _hasLoaded = true;
    const std::string text = _saveDataGroup->GetString(SAVE_DATA_KEY);
    if (text.empty()) return;
    try {
        // The assignment happens after Read returns, so a FormatError from Read leaves the current
        // events as they were.
        _eventSystem = RecordJson::Read<TimedEventSystem>(text);
        _eventSystem.Initialise();
    } catch (const FormatError& error) {
        Log::Error("{}The stored events cannot be read: {}", DEBUG_LOG_PREFIX, error.what());
    }
}

void TimedEventController::Save() {
    Load();
    if (_hasLoaded) _saveDataGroup->SetString(SAVE_DATA_KEY, RecordJson::Write(_eventSystem));
}

void TimedEventController::StartEvent(const ITimedEvent& timedEvent, double duration) {
    EnsureInstance();
    if (!IsEventActive(timedEvent)) _eventSystem.StartEvent(timedEvent._pTimedEventId(), duration);
}

void TimedEventController::AddToEventTime(const ITimedEvent& timedEvent, double additionalTime) {
    EnsureInstance();
    // For an event that is not running, the added time becomes its whole duration: adding 60
    // starts it with 60.
    IsEventActive(timedEvent) ? _eventSystem.AddToEventTime(timedEvent, additionalTime)
                              : StartEvent(timedEvent, additionalTime);
}

void TimedEventController::DeductFromEventTime(const ITimedEvent& timedEvent, double deductedTime) {
    EnsureInstance();
    if (IsEventActive(timedEvent)) _eventSystem.DeductFromEventTime(timedEvent, deductedTime);
}

void TimedEventController::RegisterTimedEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete) {
    EnsureInstance();
    // An event can be past its expiry and still count as active. Its callback then runs here,
    // before this method returns, and is not registered.
    const bool isOver = _eventSystem.HasEventExpired(timedEvent) && IsEventActive(timedEvent);
    if (!isOver) return _eventSystem.RegisterEvent(timedEvent, std::move(onComplete));
    if (onComplete) onComplete();
}

TimeSpan TimedEventController::GetRemaingEventTime(const ITimedEvent& timedEvent) {
    return _eventSystem.GetEventExpiryDateTime(timedEvent) - NetworkTime::NowLocal();
}

std::string TimedEventController::GetRemainingTimeFormatted(const ITimedEvent& timedEvent) {
    // Catches expired events first, so a negative span never reaches the formatter.
    if (_eventSystem.HasEventExpired(timedEvent) || !IsEventActive(timedEvent)) return kNoTime;
    return TimeSpanFormattedString(GetRemaingEventTime(timedEvent));
}

// Leaves out units that are zero, and seconds as soon as there is a whole day: 90 seconds give "1m
// 30s", while 1 day, 2 hours and 5 seconds give "1d 2h".
std::string TimedEventController::TimeSpanFormattedString(TimeSpan span) {
    std::vector<std::string> parts;
    const auto add = [&](int count, const char* postfix) {
        if (count != 0) parts.push_back(std::to_string(count) + (_hasInitialised ? postfix : ""));
    };
    add(span.Days(), "d");
    add(span.Hours(), "h");
    add(span.Minutes(), "m");
    if (span.Days() == 0) add(span.Seconds(), "s");
    // With every unit at zero there are no parts to join, so the text falls back to the same one
    // that expired events get.
    return parts.empty() ? kNoTime : Text::Join(parts, " ");
}

TimedEventController::Stats TimedEventController::EditorGetStats() {
    return {_eventSystem._pNumEvents(), _eventSystem._pNumExpiredEvents(), _eventSystem._pNumActiveEvents()};
}

std::optional<std::string> TimedEventController::EditorGetEventIdByIndex(int eventIndex) {
    // Valid indexes run from 0 to one below the count: with 3 events, 3 gives no id.
    if (eventIndex < 0 || eventIndex >= _eventSystem._pNumEvents()) return std::nullopt;
    return _eventSystem.GetEventByIndex(eventIndex)->_id;
}

DateTime TimedEventController::EditorGetEventExpiryByIndex(int eventIndex) {
    // The id lookup doubles as the range check, so a bad index gives the minimum date instead of
    // reaching GetEventByIndex.
    return EditorGetEventIdByIndex(eventIndex) ? _eventSystem.GetEventByIndex(eventIndex)->_expiryDate
                                               : DateTime::Min();
}

}  // namespace KorviEngine
