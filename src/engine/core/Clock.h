#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"

/// Where the engine's time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    virtual void BeginFrame() {}
    /// Since the clock was made.
    virtual double Seconds() const = 0;
    virtual DateTime UtcDate() const = 0;
    virtual TimeSpan UtcOffset() const = 0;
};

class SystemClock : public Clock {
public:
    SystemClock();

    double Seconds() const override;
    DateTime UtcDate() const override;
    TimeSpan UtcOffset() const override;

private:
    double _start;
};

/// Moves by one step a frame, however long the frame really took. Its local time is UTC.
class SteppedClock : public Clock {
public:
    explicit SteppedClock(DateTime start, double step = 1.0 / 60) : _start(start), _step(step) {}

    void BeginFrame() override { _seconds += _step; }
    double Seconds() const override { return _seconds; }
    DateTime UtcDate() const override;
    TimeSpan UtcOffset() const override { return {}; }

    void SetStep(double step) { _step = step; }
    /// Lets time pass between two frames.
    void Skip(double seconds) { _seconds += seconds; }
    /// Sets the calendar, as a user may; the running time is not affected.
    void SetUtcDate(DateTime date);

private:
    DateTime _start;
    double _step;
    double _seconds = 0;
};
