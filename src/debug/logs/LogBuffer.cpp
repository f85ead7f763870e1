#include "debug/logs/LogBuffer.h"

#include <algorithm>

#include <utf8cpp/utf8/checked.h>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace {

constexpr int kHeaderLength = 3;
constexpr int kEndMarkerLength = 1;
constexpr int kCharBits = 16;

void ConvertInto(std::u16string& converted, std::string_view text) {
    converted.clear();
    if (utf8::is_valid(text.begin(), text.end())) {
        utf8::utf8to16(text.begin(), text.end(), std::back_inserter(converted));
    } else {
        converted = Text::ToUtf16(text);
    }
}

}  // namespace

LogBuffer::LogBuffer(EBufferSize bufferSize, bool isShowTimeStamp)
    : _buffer(GetBufferSizeInChars(bufferSize)),
      _idxModMask(GetBufferSizeInChars(bufferSize) - 1),
      _isShowTimeStamp(isShowTimeStamp) {
    Clear();
}

void LogBuffer::Clear() {
    _firstEntryPos = _nextEntryPos = _dropCount = 0;
    WriteChar(0, LOG_TYPE_NULL);
}

int LogBuffer::GetTotalLength(std::u16string_view message, TimeStamp timeStamp) {
    const size_t stampLength = timeStamp ? TIME_STAMP_BEGIN.size() + timeStamp->size() + TIME_STAMP_END.size() : 0;
    return static_cast<int>(message.size() + stampLength);
}

void LogBuffer::Record(char16_t type, std::string_view message) {
    std::optional<std::u16string> stamp;
    if (_isShowTimeStamp) stamp = Text::ToUtf16(NumberText::Format(static_cast<float>(Time::RealNow())));
    ConvertInto(_converted, message);
    const int needed = kHeaderLength + GetTotalLength(_converted, stamp) + kEndMarkerLength;
    if (needed > Length()) return Log::Error("{}message too long", LOG_TAG);
    EnsureSpace(_nextEntryPos, needed);
    _nextEntryPos = WriteEntry(_nextEntryPos, type, _converted, stamp);
    WriteChar(_nextEntryPos, LOG_TYPE_NULL);
    FixPointers();
}

void LogBuffer::EnsureSpace(int pos, int len) {
    while (pos + len - _firstEntryPos > Length()) {
        ++_dropCount;
        _firstEntryPos = ReadEntry(_firstEntryPos);
    }
}

void LogBuffer::FixPointers() {
    _firstEntryPos &= _idxModMask;
    _nextEntryPos &= _idxModMask;
    if (_nextEntryPos < _firstEntryPos) _nextEntryPos += Length();
}

void LogBuffer::ForEachEntry(const DOnEntry& onMessage, const DOnEntry& onWarning, const DOnEntry& onError) const {
    // Read first: a callback may log into this very buffer.
    std::vector<std::pair<char16_t, std::u16string>> entries;
    for (int pos = _firstEntryPos; IsEntryAt(pos);) {
        auto& [type, text] = entries.emplace_back();
        pos = ReadEntry(pos, type, text);
    }
    for (const auto& [type, text] : entries) {
        const DOnEntry& callback = type == LOG_TYPE_MESSAGE   ? onMessage
                                   : type == LOG_TYPE_WARNING ? onWarning
                                                              : onError;
        if (callback) callback(Text::FromUtf16(text));
    }
}

void LogBuffer::DumpToEngineLog(std::string_view logPrefix, bool isClearLog) {
    const auto as = [logPrefix](LogKind kind) {
        return [=](const std::string& text) { Log::Write(kind, std::string(logPrefix) + text); };
    };
    ForEachEntry(as(LogKind::Info), as(LogKind::Warning), as(LogKind::Error));
    if (isClearLog) Clear();
}

std::string LogBuffer::ToString() const {
    std::string lines;
    const auto after = [&lines](const char* prefix) {
        return [&lines, prefix](const std::string& text) { lines.append(prefix).append(text).append("\n"); };
    };
    ForEachEntry(after(""), after("WARN: "), after("ERROR: "));
    return lines;
}

int LogBuffer::WriteChar(int pos, char16_t c) {
    _buffer[pos & _idxModMask] = c;
    return pos + 1;
}

int LogBuffer::WriteInt(int pos, int value) {
    return WriteChar(WriteChar(pos, static_cast<char16_t>(value >> kCharBits)), static_cast<char16_t>(value));
}

int LogBuffer::WriteString(int pos, std::u16string_view text) {
    const int start = pos & _idxModMask;
    const size_t beforeEnd = text.copy(&_buffer[start], Length() - start);
    text.copy(_buffer.data(), Length(), beforeEnd);
    return pos + static_cast<int>(text.size());
}

int LogBuffer::WriteEntry(int pos, char16_t type, std::u16string_view message, TimeStamp timeStamp, int totalLength) {
    pos = WriteInt(WriteChar(pos, type), totalLength < 0 ? GetTotalLength(message, timeStamp) : totalLength);
    if (timeStamp) {
        for (std::u16string_view part : {TIME_STAMP_BEGIN, *timeStamp, TIME_STAMP_END}) pos = WriteString(pos, part);
    }
    return WriteString(pos, message);
}

int LogBuffer::ReadChar(int pos, char16_t& c) const {
    c = _buffer[pos & _idxModMask];
    return pos + 1;
}

int LogBuffer::ReadInt(int pos, int& value) const {
    char16_t high = 0;
    char16_t low = 0;
    pos = ReadChar(ReadChar(pos, high), low);
    value = static_cast<int>(uint32_t{high} << kCharBits | low);
    return pos;
}

int LogBuffer::ReadString(int pos, int length, std::u16string& text) const {
    const int start = pos & _idxModMask;
    const int held = std::clamp(length, 0, Length());
    const int beforeEnd = std::min(held, Length() - start);
    text.assign(&_buffer[start], beforeEnd).append(_buffer.data(), held - beforeEnd);
    return pos + length;
}

bool LogBuffer::IsEntryAt(int pos) const {
    const char16_t type = _buffer[pos & _idxModMask];
    return type == LOG_TYPE_MESSAGE || type == LOG_TYPE_WARNING || type == LOG_TYPE_ERROR;
}

int LogBuffer::ReadEntry(int pos, char16_t& type, std::u16string& text) const {
    text.clear();
    if (!IsEntryAt(pos)) return ReadChar(pos, type);
    int length = 0;
    pos = ReadInt(ReadChar(pos, type), length);
    return ReadString(pos, length, text);
}

int LogBuffer::ReadEntry(int pos) const {
    if (!IsEntryAt(pos)) return pos + 1;
    int length = 0;
    pos = ReadInt(pos + 1, length);
    return pos + length;
}
