/*
 * Builds a whole WAV file in memory as nested byte strings, then writes it at once; each chunk's
 * size comes from its finished body, so inner chunks are made first.
 */
#include "WavWriter.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kBytesPerSample = 2;
constexpr std::size_t kPcmFormat = 1;

void AppendNumber(std::string& bytes, std::size_t value, std::size_t width) {
    // Low byte first, as RIFF wants: 258 in two bytes gives 2, 1. A negative sample cast to size_t
    // keeps its two's complement low bytes, so -1 gives 255, 255.
    for (std::size_t i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

std::string Chunk(std::string id, const std::string& body) {
    AppendNumber(id, body.size(), 4);
    return id + body;
}

std::string Format(std::size_t channelCount) {
    std::string bytes;
    AppendNumber(bytes, kPcmFormat, 2);
    AppendNumber(bytes, channelCount, 2);
    AppendNumber(bytes, kSampleRate, 4);
    AppendNumber(bytes, kSampleRate * channelCount * kBytesPerSample, 4);
    AppendNumber(bytes, channelCount * kBytesPerSample, 2);
    AppendNumber(bytes, 8 * kBytesPerSample, 2);
    return bytes;
}

std::string Interleave(const Channels& channels) {
    std::string bytes;
    // Needs at least one channel, and none shorter than the first. Samples must stay within -1 to
    // 1, which maps to ±32767.
    for (std::size_t i = 0; i < channels.front().size(); ++i)
        for (const Samples& samples : channels)
            AppendNumber(bytes, static_cast<std::size_t>(std::lround(samples[i] * 32767)), kBytesPerSample);
    return bytes;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Channels& channels) {
    std::ofstream file(path, std::ios::binary);
    file << Chunk("RIFF", "WAVE" + Chunk("fmt ", Format(channels.size())) + Chunk("data", Interleave(channels)));
    // Flushing here brings out a failed open or write, which the destructor would swallow.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}
