#pragma once

#include <utility>

#include "engine/core/Event.h"

/// The event of a service that starts with its first subscriber. Unsubscribing never starts it.
template <class... Args>
class LazyServiceEvent {
public:
    LazyServiceEvent(Event<Args...>& event, void (*ensureService)()) : _event(event), _ensureService(ensureService) {}

    /// Takes what `Event::Subscribe` takes.
    template <class... Subscriber>
    SubscriptionId Subscribe(Subscriber&&... subscriber) const {
        _ensureService();
        return _event.Subscribe(std::forward<Subscriber>(subscriber)...);
    }

    void Unsubscribe(SubscriptionId id) const { _event.Unsubscribe(id); }
    void Unsubscribe(EventOwner owner) const { _event.Unsubscribe(owner); }

private:
    Event<Args...>& _event;
    void (*_ensureService)();
};
