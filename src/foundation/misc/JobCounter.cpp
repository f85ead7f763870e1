#include "foundation/misc/JobCounter.h"

#include <utility>

void JobCounter::BeginJob(Callback onEnd) {
    if (_count == 0 && _onBegin) _onBegin();
    if (onEnd) _onNextEnd.push_back(std::move(onEnd));
    ++_count;
}

void JobCounter::EndJob() {
    if (_count == 0 || --_count > 0) return;
    const Callback onEnd = _onEnd;
    for (const Callback& callback : std::exchange(_onNextEnd, {})) callback();
    if (onEnd) onEnd();
}
