#pragma once

#include <functional>
#include <string>

/// An object that stands for a timed event. The event system reads only its id.
class ITimedEvent {
public:
    virtual ~ITimedEvent() = default;

    virtual std::string _pTimedEventId() const = 0;
    virtual void StartTimedEvent(ITimedEvent& timedEvent, double duration) = 0;
    virtual void RegisterTimedEvent(ITimedEvent& timedEvent, std::function<void()> onComplete) = 0;
    virtual void UnRegisterTimedEvent(ITimedEvent& timedEvent) = 0;
};
