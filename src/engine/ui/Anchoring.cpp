/*
 * Reads insets, alignments and anchors from content and turns the last two into fractions of a
 * rectangle, with y pointing up. Both enums list their nine points row by row from the top left,
 * so column and row follow from the value by remainder and division by three. Anchors are looked
 * up in a table built at compile time.
 */
#include "engine/ui/Anchoring.h"

#include <array>

#include <nlohmann/json.hpp>

namespace {

// On false, `insets` is left untouched. A pair `[8, 4]` gives left and right 8, top and bottom 4.
bool ReadShortInsets(Insets& insets, const Json& json) {
    const bool isPair = json.is_array() && json.size() == 2 && json[0].is_number() && json[1].is_number();
    if (!isPair && !json.is_number()) return false;
    const auto horizontal = (isPair ? json[0] : json).get<float>();
    const auto vertical = (isPair ? json[1] : json).get<float>();
    insets = {horizontal, vertical, horizontal, vertical};
    return true;
}

}  // namespace

void Insets::Describe(TypeBuilder<Insets>& type) {
    type.Field("left", &Insets::left)
        .Field("top", &Insets::top)
        .Field("right", &Insets::right)
        .Field("bottom", &Insets::bottom)
        .Reads(ReadShortInsets);
}

void Describe(EnumBuilder<Alignment>& type) {
    type.Values({"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight"});
}

Vector2 PointOf(Alignment alignment) {
    // `Right` is 5, so column 2 and row 1, which gives (1, 0.5).
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void Describe(EnumBuilder<Anchor>& type) {
    type.Values({"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight",
                 "stretch", "stretchTop", "stretchMiddle", "stretchBottom", "stretchLeft", "stretchCenter",
                 "stretchRight"});
}

namespace {

/// `AreaOf` for each anchor, which a layout asks for many times a frame.
constexpr std::array<Rect, 16> kAreas = [] {
    std::array<Rect, 16> areas;
    for (int alignment = 0; alignment < 9; ++alignment) {
        // Repeats the sum in `PointOf`, which is not constexpr and so cannot be called here.
        const Vector2 point{static_cast<float>(alignment % 3) / 2, 1 - static_cast<float>(alignment / 3) / 2};
        areas[alignment] = Rect::FromMinMax(point, point);
    }
    areas[static_cast<int>(Anchor::Stretch)] = {0, 0, 1, 1};
    // x, y, width, height: a line along the top edge, whose centre (0.5, 1) is the pivot.
    areas[static_cast<int>(Anchor::StretchTop)] = {0, 1, 1, 0};
    areas[static_cast<int>(Anchor::StretchMiddle)] = {0, 0.5f, 1, 0};
    areas[static_cast<int>(Anchor::StretchBottom)] = {0, 0, 1, 0};
    areas[static_cast<int>(Anchor::StretchLeft)] = {0, 0, 0, 1};
    areas[static_cast<int>(Anchor::StretchCenter)] = {0.5f, 0, 0, 1};
    areas[static_cast<int>(Anchor::StretchRight)] = {1, 0, 0, 1};
    return areas;
}();

}  // namespace

Rect AreaOf(Anchor anchor) { return kAreas[static_cast<size_t>(anchor)]; }
