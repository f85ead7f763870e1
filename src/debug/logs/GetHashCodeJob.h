#pragma once

#include <cstdint>
#include <string>

namespace KorviEngine::DebugTools {

/// Hashes a text. It owns all that it reads, so it may run on any thread.
class GetHashCodeJob {
public:
    /// Each character outside ASCII counts as "?".
    explicit GetHashCodeJob(std::string_view text);

    /// 32-bit FNV-1a, with a final mix.
    int32_t operator()() const;

private:
    std::string _bytesIn;
};

}  // namespace KorviEngine::DebugTools
