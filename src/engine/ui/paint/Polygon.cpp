/*
 * Cuts a convex shape by half planes, interpolating texture coordinates along with positions.
 * CutTo makes four such cuts, each facing into the area.
 */
#include "engine/ui/paint/Polygon.h"

#include <algorithm>

Polygon::Polygon(Rect area, Rect uv) {
    _corners[0] = {area.Min(), uv.Min()};
    _corners[1] = {{area.x, area.YMax()}, {uv.x, uv.YMax()}};
    _corners[2] = {area.Max(), uv.Max()};
    _corners[3] = {{area.XMax(), area.y}, {uv.XMax(), uv.y}};
}

void Polygon::Cut(Vector2 point, Vector2 normal) {
    const auto depth = [&](const Corner& corner) { return Vector2::Dot(corner.position - point, normal); };
    // An untouched shape returns early, and so does an empty one.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    const Polygon whole = *this;
    const auto keep = [this](Corner corner) {
        // Corners beyond the array's capacity are dropped.
        if (_count < _corners.size()) _corners[_count++] = corner;
    };
    _count = 0;
    for (size_t i = 0; i < whole._count; ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        if (depth(from) > 0) keep(from);
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        // The share of the edge before the line: depths 3 and -1 give 0.75. A corner exactly on
        // the line is kept through this step, not the one above.
        const float t = depth(from) / (depth(from) - depth(to));
        keep({Vector2::Lerp(from.position, to.position, t), Vector2::Lerp(from.uv, to.uv, t)});
    }
}

void Polygon::CutTo(Rect area) {
    Cut(area.Min(), Vector2::Right());
    Cut(area.Min(), Vector2::Up());
    Cut(area.Max(), Vector2::Left());
    Cut(area.Max(), Vector2::Down());
}
