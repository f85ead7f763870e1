#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "support/EngineTest.h"

/// What the loopback device played.
struct Recording {
    /// The amplitude of one frequency in the left or the right channel, or in both together.
    float Left(float hertz) const { return Amplitude(hertz, 0); }
    float Right(float hertz) const { return Amplitude(hertz, 1); }
    float Level(float hertz) const { return std::hypot(Left(hertz), Right(hertz)); }

    float Amplitude(float hertz, size_t channel) const;
    float Peak() const;

    std::vector<float> samples;
};

/// An engine whose sound can be measured.
class LoopbackTest : public EngineTest {
protected:
    void ProvideDevices(Engine& engine) override { engine.Provide(AudioDevice::OpenLoopback()); }

    /// Writes a clip, such as "sounds/Beep": a sine wave at half of full scale.
    void WriteTone(const std::string& path, float hertz, float seconds = 1, int channels = 1);

    /// Steps the engine and the device together. The first two frames, in which gains settle, are left out.
    Recording Listen(int frames = 6);
};
