#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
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

/// The rectangles to keep clear of, in the order they are taken; those past `kMostTaken` are left out.
class Taken {
public:
    void Add(Rect rect) {
        if (_count < _rects.size()) _rects[_count++] = rect;
    }
    bool IsFull() const { return _count == _rects.size(); }
    size_t Count() const { return _count; }
    /// The first `count` taken, or all of them.
    std::span<const Rect> First(size_t count) const { return {_rects.data(), std::min(count, _count)}; }
    std::span<const Rect> All() const { return First(_count); }

private:
    std::array<Rect, kMostTaken> _rects;
    size_t _count = 0;
};

}  // namespace FreeSpot
