#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/lifecycle/ITimedEvent.h"
#include "engine/content/KeptFields.h"
#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/core/Types.h"

/// Named events that end at a time of the network clock, and so run on while the app is closed. An event finishes by
/// itself only while it has a callback. Durations are seconds; one that no calendar can hold raises `ArgumentError`.
class TimedEventSystem {
public:
    struct EventItem {
        static void Describe(TypeBuilder<EventItem>& type);

        /// Drops the fraction of a second, as the stored text does.
        void SetExpiryDateTime(DateTime expiry);
        DateTime GetExpiryDateTime() const { return _expiryDate; }
        /// Reads the expiry from its text. One that cannot be read is logged, and counts as long past.
        void Initialise();

        std::string _id;
        std::string _expiryDateTimeStr;
        bool _hasExpired = false;
        bool _isActive = false;
        std::function<void()> _onComplete;
        DateTime _expiryDate;
        KeptFields _keptFields;
    };
    using Item = std::shared_ptr<EventItem>;

    static constexpr char DEBUG_LOG_PREFIX[] = "[TimedEventSystem] ";

    static void Describe(TypeBuilder<TimedEventSystem>& type);

    /// After the record has been read.
    void Initialise();
    void Update();

    /// Restarts an event that is running.
    void StartEvent(const std::string& id, double duration);
    void AddToEventTime(const ITimedEvent& timedEvent, double additionalTime);
    void DeductFromEventTime(const ITimedEvent& timedEvent, double deductedTime) {
        AddToEventTime(timedEvent, -deductedTime);
    }
    void ForceEventFinished(const ITimedEvent& timedEvent);
    void RemoveTimedEvent(const ITimedEvent& timedEvent);

    /// An event has one callback, which is not stored with it.
    void RegisterEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete);
    void UnRegisterEvent(const ITimedEvent& timedEvent);

    DateTime GetEventExpiryDateTime(const ITimedEvent& timedEvent) const;
    bool HasEventExpired(const ITimedEvent& timedEvent) const;
    bool IsEventActive(const ITimedEvent& timedEvent) const;

    Item GetEventByIndex(int index) const;
    std::vector<Item> GetAllActiveEvents() const;
    int _pNumEvents() const { return static_cast<int>(_eventItems.size()); }
    int _pNumActiveEvents() const { return static_cast<int>(GetAllActiveEvents().size()); }
    int _pNumExpiredEvents() const;

    Event<const std::string&> _OnAnyEventStart;
    Event<const std::string&> _OnAnyEventEnd;

private:
    Item TryGetEventItem(const std::string& id) const;
    Item GetOrCreateEventItem(const std::string& id);
    void Finish(Item item);

    std::vector<Item> _eventItems;
    KeptFields _keptFields;
};
