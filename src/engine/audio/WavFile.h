#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

/// Where the samples of a 16-bit mono or stereo WAV file lie.
struct WavFile {
    /// Reads only the headers. Throws `ContentError` for any other kind of file.
    static WavFile Open(const std::filesystem::path& path);

    float Seconds() const;
    /// Interleaved. What can no longer be read is silence.
    std::vector<int16_t> ReadSamples() const;

    std::filesystem::path path;
    int channels = 1;
    int sampleRate = 1;
    size_t dataOffset = 0;
    size_t dataBytes = 0;
};
