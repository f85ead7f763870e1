#pragma once

#include <functional>
#include <vector>

/// Counts operations in flight, and tells its owner when the first begins and when the last has ended.
/// The count is zero during every callback, so one that begins a job starts a new cycle.
class JobCounter {
public:
    using Callback = std::function<void()>;

    explicit JobCounter(Callback onEnd = nullptr) : _onEnd(std::move(onEnd)) {}
    JobCounter(Callback onBegin, Callback onEnd) : _onBegin(std::move(onBegin)), _onEnd(std::move(onEnd)) {}

    bool _pHasJobs() const { return _count > 0; }

    /// `onEnd` runs once, when the count next returns to zero, ahead of the owner's own end callback.
    void BeginJob(Callback onEnd = nullptr);
    /// An end without a begin is ignored. The callbacks may destroy the counter.
    void EndJob();

private:
    int _count = 0;
    Callback _onBegin;
    Callback _onEnd;
    std::vector<Callback> _onNextEnd;
};

namespace KorviEngine {
using ::JobCounter;
}
