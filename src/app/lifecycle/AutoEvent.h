#pragma once

#include "engine/core/Event.h"

namespace KorviEngine {

/// An event with two lists: subscribers that hear every raise, and those that hear only the next.
template <class... Args>
class AutoEvent {
public:
    void OnEvent(Args... args) {
        _pOnEvent.Raise(args...);
        const Event<Args...> once = _pOnNextEvent;
        _pOnNextEvent.Clear();
        once.Raise(args...);
    }

    Event<Args...> _pOnEvent;
    Event<Args...> _pOnNextEvent;
};

}  // namespace KorviEngine
