/*
 * Reads the headers of a 16-bit PCM WAV file once, and later hands out its samples, mapped or
 * copied. Open walks the chunks up to the data and keeps the path, format and byte range, but no
 * open file. ShowSamples opens the path again and falls back on ReadSamples when it cannot map.
 * The samples it shows are gone once it returns, so the callback must copy what it wants to keep.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Errors.h"

namespace {

static_assert(std::endian::native == std::endian::little, "headers and samples are read as they lie in the file");

constexpr uint16_t kPcmEncoding = 1;

struct ChunkId {
    bool Is(std::string_view name) const { return std::string_view(letters, sizeof letters) == name; }

    char letters[4];
};

// Read fills this and FormatChunk with raw bytes, so their fields must keep the file's order and
// sizes.
struct ChunkHeader {
    ChunkId id;
    uint32_t bytes;
};

struct FormatChunk {
    bool IsPlayable() const {
        return encoding == kPcmEncoding && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }

    uint16_t encoding;
    uint16_t channels;
    int32_t sampleRate;
    uint32_t bytesPerSecond;
    uint16_t bytesPerFrame;
    uint16_t bitsPerSample;
};

template <class T>
T Read(std::istream& file) {
    T value;
    if (!file.read(reinterpret_cast<char*>(&value), sizeof value)) throw ContentError("the WAV file ends too soon");
    return value;
}

}  // namespace

WavFile WavFile::Open(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!Read<ChunkHeader>(file).id.Is("RIFF") || !Read<ChunkId>(file).Is("WAVE")) throw ContentError("not a WAV file");

    // Zeroed, so that a file with no format chunk before its data fails IsPlayable.
    FormatChunk format{};
    auto chunk = Read<ChunkHeader>(file);
    // Without a data chunk the walk runs into the end of the file, where Read throws.
    for (; !chunk.id.Is("data"); chunk = Read<ChunkHeader>(file)) {
        // Chunks are padded to an even length, so the one after 5 bytes starts 6 bytes on. Seeking
        // there also skips whatever a longer format chunk holds beyond FormatChunk.
        const std::streamoff next = file.tellg() + std::streamoff{chunk.bytes} + std::streamoff{chunk.bytes % 2};
        if (chunk.id.Is("fmt ")) format = Read<FormatChunk>(file);
        file.seekg(next);
    }
    if (!format.IsPlayable()) throw ContentError("a WAV file must be 16-bit PCM, mono or stereo");

    const auto offset = static_cast<size_t>(file.tellg());
    // The header may claim more than the file holds, so the size is cut to what is there and then
    // to whole frames: 1003 bytes of stereo become 1000.
    const size_t bytes = std::min<size_t>(chunk.bytes, std::filesystem::file_size(path) - offset);
    return {path, format.channels, format.sampleRate, offset, bytes - bytes % (format.channels * sizeof(int16_t))};
}

float WavFile::Seconds() const {
    return static_cast<float>(dataBytes / sizeof(int16_t) / channels) / static_cast<float>(sampleRate);
}

std::vector<int16_t> WavFile::ReadSamples() const {
    // The samples start as zeros, so what a short read leaves unfilled is silence.
    std::vector<int16_t> samples(dataBytes / sizeof(int16_t));
    std::ifstream file(path, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(dataOffset));
    file.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(dataBytes));
    return samples;
}

void WavFile::ShowSamples(const std::function<void(std::span<const int16_t>)>& use) const {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    // Counted from the start of the file, as mmap takes only offsets on a page boundary.
    const size_t mapped = dataOffset + dataBytes;
    void* base = MAP_FAILED;
    // Reading a mapping beyond the end of its file raises SIGBUS, so a file that has shrunk since
    // Open is not mapped.
    if (descriptor >= 0 && fstat(descriptor, &status) == 0 && static_cast<size_t>(status.st_size) >= mapped) {
        base = mmap(nullptr, mapped, PROT_READ, MAP_PRIVATE, descriptor, 0);
    }
    // A mapping outlives its descriptor.
    if (descriptor >= 0) close(descriptor);
    if (base == MAP_FAILED) return use(ReadSamples());

    // The data chunk starts on an even byte, which keeps the samples aligned.
    use({reinterpret_cast<const int16_t*>(static_cast<const char*>(base) + dataOffset), dataBytes / sizeof(int16_t)});
    munmap(base, mapped);
}
