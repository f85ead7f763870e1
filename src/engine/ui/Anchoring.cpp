#include "engine/ui/Anchoring.h"

#include <nlohmann/json.hpp>

namespace {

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
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

void Describe(EnumBuilder<Anchor>& type) {
    type.Values({"topLeft", "top", "topRight", "left", "center", "right", "bottomLeft", "bottom", "bottomRight",
                 "stretch", "stretchTop", "stretchMiddle", "stretchBottom", "stretchLeft", "stretchCenter",
                 "stretchRight"});
}

Rect AreaOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::Stretch: return {0, 0, 1, 1};
        case Anchor::StretchTop: return {0, 1, 1, 0};
        case Anchor::StretchMiddle: return {0, 0.5f, 1, 0};
        case Anchor::StretchBottom: return {0, 0, 1, 0};
        case Anchor::StretchLeft: return {0, 0, 0, 1};
        case Anchor::StretchCenter: return {0.5f, 0, 0, 1};
        case Anchor::StretchRight: return {1, 0, 0, 1};
        default: break;
    }
    const Vector2 point = PointOf(static_cast<Alignment>(anchor));
    return Rect::FromMinMax(point, point);
}
