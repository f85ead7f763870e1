#pragma once

#include <cstdint>
#include <span>
#include <vector>

/// A vibration with strengths, which older phones cannot play.
struct VibrationWave {
    static constexpr int kPlayOnce = -1;

    std::vector<int64_t> milliseconds;
    /// 0 (off) to 255 for each segment. When empty, the segments are off and on in turn.
    std::vector<int> amplitudes;
    /// The segment to go back to at the end.
    int repeatFrom = kPlayOnce;

    bool operator==(const VibrationWave&) const = default;
};

/// A phone's vibration motor, handed to the engine where there is one: on a desktop `Engine::Find<Vibrator>()` is null.
/// Any call may throw.
class Vibrator {
public:
    virtual ~Vibrator() = default;

    virtual void Vibrate(int64_t milliseconds) = 0;
    /// Milliseconds off and on in turn.
    virtual void Vibrate(std::span<const int64_t> pattern, int repeatFrom) = 0;
    virtual void Vibrate(const VibrationWave& wave) = 0;
    virtual void Cancel() = 0;
};
