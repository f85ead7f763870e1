#pragma once

#include <filesystem>
#include <memory>

#include "engine/audio/WavFile.h"
#include "engine/content/Asset.h"

class AudioBuffer;

/// A WAV file. Its samples are read when it is first heard, so a run with no sound device never reads them.
class AudioClip final : public Asset {
public:
    void Load(const std::filesystem::path& file);

    /// In seconds.
    float Length() const { return _file.Seconds(); }
    int Channels() const { return _file.channels; }
    std::string_view LoadType() const { return "LoadOnFirstPlay"; }
    size_t MemorySize() const override { return _buffer ? _file.dataBytes : 0; }

    /// Needs an open `AudioDevice`.
    const std::shared_ptr<const AudioBuffer>& Buffer();

private:
    WavFile _file;
    std::shared_ptr<const AudioBuffer> _buffer;
};
