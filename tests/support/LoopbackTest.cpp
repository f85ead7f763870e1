#include "support/LoopbackTest.h"

#include <algorithm>
#include <complex>
#include <numbers>

namespace {

constexpr int kRate = AudioDevice::kLoopbackRate;
constexpr size_t kSamplesPerFrame = 2 * kRate / 60;
constexpr int kSettlingFrames = 2;

double Phase(float hertz, size_t sample) { return 2 * std::numbers::pi * hertz * static_cast<double>(sample) / kRate; }

template <class T>
std::string Bytes(T value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

std::string Chunk(const std::string& id, const std::string& body) {
    return id + Bytes(static_cast<uint32_t>(body.size())) + body + std::string(body.size() % 2, '\0');
}

}  // namespace

float Recording::Amplitude(float hertz, size_t channel) const {
    const size_t count = samples.size() / 2;
    std::complex<double> sum;
    for (size_t i = 0; i < count; ++i) sum += double{samples[2 * i + channel]} * std::polar(1.0, Phase(hertz, i));
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(count));
}

float Recording::Peak() const {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max(-lowest, highest);
}

void LoopbackTest::WriteTone(const std::string& path, float hertz, float seconds, int channels) {
    std::string data;
    for (size_t i = 0; i < static_cast<size_t>(seconds * kRate); ++i) {
        const auto sample = static_cast<int16_t>(16384 * std::sin(Phase(hertz, i)));
        for (int channel = 0; channel < channels; ++channel) data += Bytes(sample);
    }
    const std::string format = Bytes<uint16_t>(1) + Bytes<uint16_t>(channels) + Bytes(kRate) +
                               Bytes(kRate * 2 * channels) + Bytes<uint16_t>(2 * channels) + Bytes<uint16_t>(16);
    // Editors leave chunks of their own in a file, some of odd length.
    WriteContent(path + ".wav",
                 Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("note", "odd") + Chunk("data", data)));
}

Recording LoopbackTest::Listen(int frames) {
    Recording recording;
    std::vector<float> block(kSamplesPerFrame);
    for (int frame = -kSettlingFrames; frame < frames; ++frame) {
        Step();
        Engine::Get<AudioDevice>().Render(block);
        if (frame >= 0) recording.samples.insert(recording.samples.end(), block.begin(), block.end());
    }
    return recording;
}
