#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/EngineObject.h"

/// Names one subscription to one event; 0 names none.
using SubscriptionId = uint64_t;

/// Who a subscription belongs to. One that belongs to an engine object ends with that object; any other address is
/// only a key to unsubscribe by.
struct EventOwner {
    EventOwner() = default;

    template <class T>
    EventOwner(const T* owner) : key(owner) {
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            key = static_cast<const EngineObject*>(owner);
            if (owner) handle = owner->Handle();
        }
    }

    bool IsGone() const { return handle.generation != 0 && !handle.IsAlive(); }

    const void* key = nullptr;
    ObjectHandle handle;
};

/// A multicast callback. Raises over a snapshot, in subscription order, without allocating: a subscriber may subscribe,
/// unsubscribe or destroy the event's owner. One added during a raise waits for the next; one removed still runs in it.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    SubscriptionId Subscribe(Callback callback) { return Subscribe(EventOwner{}, std::move(callback)); }

    SubscriptionId Subscribe(EventOwner owner, Callback callback) {
        if (!callback) return 0;
        List& list = Edit();
        std::erase_if(list, [](const Subscriber& subscriber) { return subscriber.owner.IsGone(); });
        list.push_back({++_lastId, owner, std::move(callback)});
        return _lastId;
    }

    template <class T, class Base, class... Params>
    SubscriptionId Subscribe(T* owner, void (Base::*method)(Params...)) {
        return Subscribe(EventOwner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(SubscriptionId id) {
        if (_list) std::erase_if(Edit(), [id](const Subscriber& subscriber) { return subscriber.id == id; });
    }

    /// Ends every subscription of this owner.
    void Unsubscribe(EventOwner owner) {
        if (!_list || !owner.key) return;
        std::erase_if(Edit(), [&](const Subscriber& subscriber) { return subscriber.owner.key == owner.key; });
    }

    /// Makes room for this many subscribers, so that subscribing them makes no heap allocation.
    void Reserve(size_t count) { Edit().reserve(count); }

    /// Keeps the list's room for the next subscribers, unless a raise is walking it. The list is out of the event while
    /// its callbacks are destroyed, as one of them may subscribe again.
    void Clear() {
        std::shared_ptr<List> list = std::move(_list);
        if (!list || list.use_count() > 1) return;
        list->clear();
        if (!_list) _list = std::move(list);
    }

    bool HasSubscribers() const {
        if (!_list) return false;
        for (const Subscriber& subscriber : *_list) {
            if (!subscriber.owner.IsGone()) return true;
        }
        return false;
    }

    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = _list;
        if (!snapshot) return;
        for (const Subscriber& subscriber : *snapshot) {
            if (!subscriber.owner.IsGone()) subscriber.callback(args...);
        }
    }

private:
    struct Subscriber {
        SubscriptionId id;
        EventOwner owner;
        Callback callback;
    };
    using List = std::vector<Subscriber>;

    /// Copies the list when a raise is walking it.
    List& Edit() {
        if (!_list) _list = std::make_shared<List>();
        if (_list.use_count() > 1) _list = std::make_shared<List>(*_list);
        return *_list;
    }

    std::shared_ptr<List> _list;
    SubscriptionId _lastId = 0;
};
