#include "debug/logs/GetHashCodeJob.h"

#include "engine/core/Text.h"

namespace KorviEngine::DebugTools {
namespace {

constexpr uint32_t kOffsetBasis = 2166136261;
constexpr uint32_t kPrime = 16777619;
constexpr char32_t kLastAscii = 127;

uint32_t ShiftKeepingSign(uint32_t value, int bits) {
    return static_cast<uint32_t>(static_cast<int32_t>(value) >> bits);
}

}  // namespace

GetHashCodeJob::GetHashCodeJob(std::string_view text) {
    for (char32_t code : Text::ToUtf32(text)) _bytesIn += code <= kLastAscii ? static_cast<char>(code) : '?';
}

int32_t GetHashCodeJob::operator()() const {
    uint32_t hash = kOffsetBasis;
    for (char byte : _bytesIn) hash = (hash ^ static_cast<uint32_t>(byte)) * kPrime;
    hash += hash << 13;
    hash ^= ShiftKeepingSign(hash, 7);
    hash += hash << 3;
    hash ^= ShiftKeepingSign(hash, 17);
    hash += hash << 5;
    return static_cast<int32_t>(hash);
}

}  // namespace KorviEngine::DebugTools
