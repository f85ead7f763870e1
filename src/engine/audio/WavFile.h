#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <vector>

/// Where the samples of a 16-bit mono or stereo WAV file lie.
struct WavFile {
    /// Reads only the headers. Throws `ContentError` for any other kind of file.
    static WavFile Open(const std::filesystem::path& path);

    float Seconds() const;
    /// Interleaved. What can no longer be read is silence.
    std::vector<int16_t> ReadSamples() const;
    /// The same samples, shown to `use` for as long as the call lasts: straight from the file where it is whole, so
    /// that hearing a clip for the first time makes no copy of it.
    void ShowSamples(const std::function<void(std::span<const int16_t>)>& use) const;

    std::filesystem::path path;
    int channels = 1;
    int sampleRate = 1;
    size_t dataOffset = 0;
    size_t dataBytes = 0;
};
