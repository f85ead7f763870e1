#pragma once

#include <optional>
#include <span>

#include "engine/math/Rect.h"

namespace FreeSpot {

/// The shortest slide that leaves `area` within `room` and overlapping none of `taken`, or none when no slide does.
/// Along an axis where `area` is wider than `room`, the room does not bind. A slide leaves two pixels between
/// `area` and what it moves beside, so that neither rounding nor the growth of a world canvas that a slide brings
/// nearer its camera has the two touch. Only the first `kMostTaken` of `taken` give places to try, though all are kept
/// clear of.
std::optional<Vector2> NearestSlide(Rect area, Rect room, std::span<const Rect> taken);

inline constexpr size_t kMostTaken = 64;

}  // namespace FreeSpot
