/*
 * Runs named countdowns against the network clock and tells listeners when each starts and ends.
 * An item holds its expiry twice: as text, which is the described field, and as a date, which the
 * comparisons use. Starting an event and registering its callback may come in either order, since
 * both create the item on demand. Update looks for events that are due and passes them to Finish,
 * which ForceEventFinished shares. After a load, Initialise has to run before Update, as it
 * rebuilds the dates from the text.
 */
#include "app/lifecycle/TimedEventSystem.h"

#include <algorithm>

#include "app/lifecycle/NetworkTime.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"

void TimedEventSystem::EventItem::Describe(TypeBuilder<EventItem>& type) {
    type.Field("_id", &EventItem::_id)
        .Field("_expiryDateTimeStr", &EventItem::_expiryDateTimeStr)
        .Field("_hasExpired", &EventItem::_hasExpired)
        .Field("_isActive", &EventItem::_isActive)
        .State("_keptFields", &EventItem::_keptFields);
}

void TimedEventSystem::EventItem::SetExpiryDateTime(DateTime expiry) {
    // The date goes through text and back, so the value in memory equals the one a later load will
    // parse.
    _expiryDateTimeStr = expiry.ToString();
    Initialise();
}

void TimedEventSystem::EventItem::Initialise() {
    // An item that was created but never started has no text, and keeps its default date without
    // an error.
    if (_expiryDateTimeStr.empty()) return;
    const std::optional<DateTime> expiry = DateTime::Parse(_expiryDateTimeStr);
    if (!expiry) Log::Error("{}The expiry of {} cannot be read: {}", DEBUG_LOG_PREFIX, _id, _expiryDateTimeStr);
    // With the minimum date, "now >= expiry" holds at once, so an active event with unreadable
    // text finishes at the first Update after it has a callback.
    _expiryDate = expiry.value_or(DateTime::Min());
}

void TimedEventSystem::Describe(TypeBuilder<TimedEventSystem>& type) {
    type.Field("_eventItems", &TimedEventSystem::_eventItems).State("_keptFields", &TimedEventSystem::_keptFields);
}

void TimedEventSystem::Initialise() {
    // Nulls go first, because the loop below and the searches by id dereference every entry.
    std::erase(_eventItems, nullptr);
    for (const Item& item : _eventItems) item->Initialise();
}

TimedEventSystem::Item TimedEventSystem::TryGetEventItem(const std::string& id) const {
    const auto found = std::ranges::find(_eventItems, id, &EventItem::_id);
    return found == _eventItems.end() ? nullptr : *found;
}

TimedEventSystem::Item TimedEventSystem::GetOrCreateEventItem(const std::string& id) {
    if (Item item = TryGetEventItem(id)) return item;
    // A new item is neither active nor expired, so Update passes over it until StartEvent.
    return _eventItems.emplace_back(std::make_shared<EventItem>(EventItem{._id = id}));
}

void TimedEventSystem::Update() {
    const auto isDue = [](const Item& item) {
        // An event started for 60 seconds whose callback is registered only after 90 stays active
        // until then, and finishes at the next Update.
        return item->_onComplete && item->_isActive && !item->_hasExpired &&
               NetworkTime::NowLocal() >= item->_expiryDate;
    };
    if (std::ranges::none_of(_eventItems, isDue)) return;
    // The walk is over a copy, because callbacks and subscribers may add or remove events and so
    // invalidate iterators into the list.
    for (const Item& item : std::vector(_eventItems)) {
        // Both tests are repeated for each item, as an earlier callback in this pass may have
        // restarted, unregistered or removed it.
        if (isDue(item) && std::ranges::count(_eventItems, item) > 0) Finish(item);
    }
}

// Taken by value, so the item outlives its removal from the list by its own callback.
void TimedEventSystem::Finish(Item item) {
    // The flags change before the callback runs. A callback that starts the same event again
    // therefore leaves it running, and a nested Update does not finish it twice.
    item->_hasExpired = true;
    item->_isActive = false;
    // The local copy lets the callback unregister or replace itself while it runs.
    if (const auto onComplete = item->_onComplete) onComplete();
    _OnAnyEventEnd.Raise(item->_id);
}

void TimedEventSystem::StartEvent(const std::string& id, double duration) {
    // Worked out before the item is looked up, so a duration that raises leaves no new item
    // behind.
    const DateTime expiry = NetworkTime::NowLocal().AddSeconds(duration);
    const Item item = GetOrCreateEventItem(id);
    item->SetExpiryDateTime(expiry);
    item->_hasExpired = false;
    item->_isActive = true;
    _OnAnyEventStart.Raise(item->_id);
}

void TimedEventSystem::AddToEventTime(const ITimedEvent& timedEvent, double additionalTime) {
    const Item item = GetOrCreateEventItem(timedEvent._pTimedEventId());
    // The time may be negative: with 30 seconds left, taking off 40 puts the expiry 10 seconds in
    // the past, and the next Update can finish the event.
    if (item->_isActive) item->SetExpiryDateTime(item->_expiryDate.AddSeconds(additionalTime));
}

void TimedEventSystem::ForceEventFinished(const ITimedEvent& timedEvent) {
    const Item item = GetOrCreateEventItem(timedEvent._pTimedEventId());
    if (!item->_isActive) return;
    // The expiry moves to now, so that later queries give the real end. Finish is called directly,
    // so this works without a callback too.
    item->SetExpiryDateTime(NetworkTime::NowLocal());
    Finish(item);
}

void TimedEventSystem::RemoveTimedEvent(const ITimedEvent& timedEvent) {
    // An unknown id gives null, which matches no entry. Removal runs no callback and raises no end
    // event.
    std::erase(_eventItems, TryGetEventItem(timedEvent._pTimedEventId()));
}

void TimedEventSystem::RegisterEvent(const ITimedEvent& timedEvent, std::function<void()> onComplete) {
    GetOrCreateEventItem(timedEvent._pTimedEventId())->_onComplete = std::move(onComplete);
}

void TimedEventSystem::UnRegisterEvent(const ITimedEvent& timedEvent) {
    if (const Item item = TryGetEventItem(timedEvent._pTimedEventId())) item->_onComplete = nullptr;
}

DateTime TimedEventSystem::GetEventExpiryDateTime(const ITimedEvent& timedEvent) const {
    const Item item = TryGetEventItem(timedEvent._pTimedEventId());
    return item ? item->_expiryDate : DateTime::Min();
}

bool TimedEventSystem::HasEventExpired(const ITimedEvent& timedEvent) const {
    const Item item = TryGetEventItem(timedEvent._pTimedEventId());
    return item && item->_hasExpired;
}

bool TimedEventSystem::IsEventActive(const ITimedEvent& timedEvent) const {
    const Item item = TryGetEventItem(timedEvent._pTimedEventId());
    return item && item->_isActive;
}

TimedEventSystem::Item TimedEventSystem::GetEventByIndex(int index) const {
    // Indices follow the order of creation, and those after a removed event move down by one.
    if (index < 0 || index >= _pNumEvents()) throw ArgumentError(fmt::format("There is no timed event {}", index));
    return _eventItems[index];
}

std::vector<TimedEventSystem::Item> TimedEventSystem::GetAllActiveEvents() const {
    std::vector<Item> active;
    std::ranges::copy_if(_eventItems, std::back_inserter(active), &EventItem::_isActive);
    return active;
}

int TimedEventSystem::_pNumExpiredEvents() const {
    return static_cast<int>(std::ranges::count_if(_eventItems, &EventItem::_hasExpired));
}
