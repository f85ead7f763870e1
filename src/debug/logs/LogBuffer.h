#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class EngineObject;

/// Records log messages in one ring of 16-bit characters, dropping the oldest to make room. An entry is its type, its
/// length in two characters (high half first) and its text; an end marker follows the newest.
class LogBuffer {
public:
    /// The value is the power of two.
    enum class EBufferSize {
        // clang-format off
        ZERO = 0, TEST = 5,
        _1K = 10, _2K, _4K, _8K, _16K, _32K, _64K, _128K, _256K, _512K,
        _1M, _2M, _4M, _8M, _16M, _32M, _64M, _128M, _256M, _512M,
        // clang-format on
    };

    using DOnEntry = std::function<void(const std::string& text)>;
    using TimeStamp = std::optional<std::u16string_view>;

    static constexpr const char* LOG_TAG = "[LogBuffer] ";
    static constexpr char16_t LOG_TYPE_NULL = u'N';
    static constexpr char16_t LOG_TYPE_MESSAGE = u'M';
    static constexpr char16_t LOG_TYPE_WARNING = u'W';
    static constexpr char16_t LOG_TYPE_ERROR = u'E';
    static constexpr std::u16string_view TIME_STAMP_BEGIN = u"@";
    static constexpr std::u16string_view TIME_STAMP_END = u": ";

    static constexpr int GetBufferSizeInChars(EBufferSize size) { return 1 << (static_cast<int>(size) & 31); }
    static int GetTotalLength(std::u16string_view message, TimeStamp timeStamp);

    explicit LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp = false);

    void Log(std::string_view message, const EngineObject* /*context*/ = nullptr) { Record(LOG_TYPE_MESSAGE, message); }
    void LogWarning(std::string_view message, const EngineObject* /*context*/ = nullptr) {
        Record(LOG_TYPE_WARNING, message);
    }
    void LogError(std::string_view message, const EngineObject* /*context*/ = nullptr) {
        Record(LOG_TYPE_ERROR, message);
    }
    void Clear();

    /// Oldest first. A type without a callback is skipped.
    void ForEachEntry(const DOnEntry& onMessage, const DOnEntry& onWarning, const DOnEntry& onError) const;
    void DumpToEngineLog(std::string_view logPrefix = {}, bool isClearLog = true);
    std::string ToString() const;

    /// Positions wrap round the ring. Each of these gives the position after what it wrote or read.
    int WriteChar(int pos, char16_t c);
    int WriteInt(int pos, int value);
    int WriteString(int pos, std::u16string_view text);
    /// A negative `totalLength` is worked out from the texts.
    int WriteEntry(int pos, char16_t type, std::u16string_view message, TimeStamp timeStamp, int totalLength = -1);
    int ReadChar(int pos, char16_t& c) const;
    int ReadInt(int pos, int& value) const;
    int ReadString(int pos, int length, std::u16string& text) const;
    /// What is not an entry counts as one character, with no text.
    int ReadEntry(int pos, char16_t& type, std::u16string& text) const;
    int ReadEntry(int pos) const;

    /// Drops the oldest entries until `len` characters fit at `pos`.
    void EnsureSpace(int pos, int len);
    void FixPointers();

private:
    void Record(char16_t type, std::string_view message);
    int Length() const { return _idxModMask + 1; }
    bool IsEntryAt(int pos) const;

    std::vector<char16_t> _buffer;
    int _idxModMask;
    bool _isShowTimeStamp;
    /// In [0, length).
    int _firstEntryPos = 0;
    /// Of the end marker, in [first, first + length).
    int _nextEntryPos = 0;
    int _dropCount = 0;
    /// Kept, so that recording a message does not allocate.
    std::u16string _converted;
};
