/*
 * Holds the fixed table of levels and the index chosen, which `Level` looks up on each call.
 */
#include "engine/render/Quality.h"

#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/Graphics.h"

namespace Quality {
namespace {

constexpr std::array kLevels{
    QualityLevel{"Low", 0, false, 1, 540},
    QualityLevel{"Medium", 768, false, 1, 540},
    QualityLevel{"High", 2048, true, 4},
};
constexpr int kSoftwareLevel = 1;
constexpr int kHardwareLevel = 2;

std::optional<int> chosen;

}  // namespace

std::span<const QualityLevel> Levels() { return kLevels; }

// Software drawing defaults to "Medium" and hardware to "High". The argument of `value_or` is
// evaluated first, so the device is asked even when a level is chosen.
int LevelIndex() { return chosen.value_or(Graphics::Device().isSoftware ? kSoftwareLevel : kHardwareLevel); }

const QualityLevel& Level() { return kLevels[LevelIndex()]; }

void SetLevel(int index) {
    if (index < 0 || index >= std::ssize(kLevels)) throw IndexError(fmt::format("No quality level {}", index));
    chosen = index;
}

}  // namespace Quality
