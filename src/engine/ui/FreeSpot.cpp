#include "engine/ui/FreeSpot.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr float kApart = 2;
/// What rounding may leave of an edge that was slid onto the room's.
constexpr float kTolerance = 0.01f;

/// The slides along one axis worth trying, nearest first: none, and those that set an edge of `area` against an
/// edge of the room or of something taken. The nearest free place has its edges on such lines.
class Slides {
public:
    Slides(Rect area, Rect room, std::span<const Rect> taken, int axis) {
        const float low = area.Min()[axis];
        const float high = area.Max()[axis];
        _isBound = high - low <= room.Size()[axis];
        _least = room.Min()[axis] - low - kTolerance;
        _most = room.Max()[axis] - high + kTolerance;
        Add(0);
        Add(room.Min()[axis] - low);
        Add(room.Max()[axis] - high);
        for (const Rect& other : taken.first(std::min(taken.size(), FreeSpot::kMostTaken))) {
            Add(other.Min()[axis] - high - kApart);
            Add(other.Max()[axis] - low + kApart);
        }
        std::sort(_slides.begin(), _slides.begin() + _count,
                  [](float a, float b) { return std::abs(a) < std::abs(b); });
    }

    std::span<const float> All() const { return {_slides.data(), _count}; }

private:
    void Add(float slide) {
        if (_isBound && (slide < _least || slide > _most)) return;
        _slides[_count++] = slide;
    }

    std::array<float, 2 * FreeSpot::kMostTaken + 3> _slides;
    size_t _count = 0;
    bool _isBound = false;
    float _least = 0;
    float _most = 0;
};

bool IsFree(Rect area, std::span<const Rect> taken) {
    return std::ranges::none_of(taken, [&](const Rect& other) { return other.Overlaps(area); });
}

}  // namespace

std::optional<Vector2> FreeSpot::NearestSlide(Rect area, Rect room, std::span<const Rect> taken) {
    const Slides across(area, room, taken, 0);
    const Slides up(area, room, taken, 1);
    std::optional<Vector2> nearest;
    float nearestSquared = Math::kInfinity;
    for (const float x : across.All()) {
        if (x * x >= nearestSquared) break;
        for (const float y : up.All()) {
            const float squared = x * x + y * y;
            if (squared >= nearestSquared) break;
            if (!IsFree({area.x + x, area.y + y, area.width, area.height}, taken)) continue;
            nearest = Vector2{x, y};
            nearestSquared = squared;
        }
    }
    return nearest;
}
