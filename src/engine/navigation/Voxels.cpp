/*
 * Turns shapes into vertical stretches over the cells of a Recast grid. ForEachColumn visits the
 * cells under a shape's world bounds, clipped to the grid, and ColumnCutter finds where the line
 * through each cell's centre runs inside the box. AddSolid writes these stretches as spans of a
 * heightfield, while Mark relabels ground in the compact field built from it later.
 */
#include "engine/navigation/Voxels.h"

#include <algorithm>
#include <optional>

#include <Recast.h>

namespace {

constexpr Vector3 kAxes[] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};

// Starts without limits; each pair of box faces then narrows it.
struct Column {
    float bottom = -Math::kInfinity;
    float top = Math::kInfinity;
    float topNormalY = 1;
};

class ColumnCutter {
public:
    explicit ColumnCutter(const ConvexShape& box) : _center(box.center), _halfSize(box.halfSize) {
        for (int i = 0; i < 3; ++i) _axes[i] = box.rotation * kAxes[i];
    }

    /// Where the vertical line through a point runs inside the box.
    std::optional<Column> Cut(float x, float z) const {
        // An axis this close to level has upright faces, which either hold the whole line or miss
        // it. Dividing by its Y would blow up.
        constexpr float kUpright = 1e-4f;
        Column column;
        for (int i = 0; i < 3; ++i) {
            const float offset = _axes[i].x * (x - _center.x) + _axes[i].z * (z - _center.z);
            const float rise = std::abs(_axes[i].y);
            if (rise < kUpright) {
                if (std::abs(offset) > _halfSize[i]) return std::nullopt;
                continue;
            }
            // The line enters and leaves this pair of faces at middle minus and plus reach. For a
            // centre at height 2, a half size of 1 and an upright axis, that is 1 to 3; at 45
            // degrees through the centre, reach grows to 1.41.
            const float middle = _center.y - offset / _axes[i].y;
            const float reach = _halfSize[i] / rise;
            column.bottom = std::max(column.bottom, middle - reach);
            // The lowest upper end is the real surface, so its axis gives the slope there.
            if (middle + reach < column.top) column = {column.bottom, middle + reach, rise};
        }
        return column.bottom <= column.top ? std::optional(column) : std::nullopt;
    }

private:
    Vector3 _center;
    Vector3 _halfSize;
    Vector3 _axes[3];
};

template <class Grid, class Visit>
void ForEachColumn(const Grid& grid, const ConvexShape& shape, Visit visit) {
    const Bounds bounds = shape.WorldBounds();
    const auto cell = [&](Vector3 point, int axis) {
        return Math::FloorToInt((point[axis] - grid.bmin[axis]) / grid.cs);
    };
    const int firstX = std::max(cell(bounds.Min(), 0), 0);
    const int lastX = std::min(cell(bounds.Max(), 0), grid.width - 1);
    const int lastZ = std::min(cell(bounds.Max(), 2), grid.height - 1);
    const ColumnCutter cutter(shape);
    for (int z = std::max(cell(bounds.Min(), 2), 0); z <= lastZ; ++z) {
        for (int x = firstX; x <= lastX; ++x) {
            const auto column = cutter.Cut(grid.bmin[0] + (x + 0.5f) * grid.cs, grid.bmin[2] + (z + 0.5f) * grid.cs);
            if (column) visit(x, z, *column);
        }
    }
}

/// A fence thinner than a cell would slip between the columns.
ConvexShape AtLeastOneCellThick(ConvexShape shape, float cellSize) {
    for (int i = 0; i < 3; ++i) {
        const Vector3 axis = shape.rotation * kAxes[i];
        // The 0.51 makes the box slightly wider than the gap between cell centres: along X with
        // cells of 0.2, the half size is at least 0.102. An upright axis adds nothing, so heights
        // stay.
        shape.halfSize[i] = std::max(shape.halfSize[i], (std::abs(axis.x) + std::abs(axis.z)) * cellSize * 0.51f);
    }
    return shape;
}

}  // namespace

void Voxels::AddSolid(rcHeightfield& field, const ConvexShape& shape, float minNormalY, int climbCells) {
    rcContext context(false);
    ForEachColumn(field, AtLeastOneCellThick(shape, field.cs), [&](int x, int z, const Column& column) {
        const int top = std::min(Math::CeilToInt((column.top - field.bmin[1]) / field.ch), int{RC_SPAN_MAX_HEIGHT});
        if (top <= 0) return;
        // Keeps each span at least one cell high, and starts it at the grid's floor if the shape
        // reaches below.
        const int bottom = Math::Clamp(Math::FloorToInt((column.bottom - field.bmin[1]) / field.ch), 0, top - 1);
        const unsigned char area = column.topNormalY >= minNormalY ? RC_WALKABLE_AREA : RC_NULL_AREA;
        rcAddSpan(&context, field, x, z, bottom, top, area, climbCells);
    });
}

void Voxels::Mark(rcCompactHeightfield& ground, const ConvexShape& shape, float headroom, unsigned char areaId) {
    ForEachColumn(ground, shape, [&](int x, int z, const Column& column) {
        const rcCompactCell& cell = ground.cells[x + z * ground.width];
        for (int i = cell.index; i < cell.index + cell.count; ++i) {
            const float height = ground.bmin[1] + ground.spans[i].y * ground.ch;
            // A box from 1.5 to 2 with a headroom of 1.8 marks ground from -0.3 to 2.
            const bool isInside = height >= column.bottom - headroom && height <= column.top;
            if (isInside && ground.areas[i] != RC_NULL_AREA) ground.areas[i] = areaId;
        }
    });
}

ConvexShape Voxels::Widened(ConvexShape shape, float distance) {
    // Each axis grows by its level share: fully when level, not at all when upright.
    for (int i = 0; i < 3; ++i) shape.halfSize[i] += (shape.rotation * kAxes[i]).XZ().Length() * distance;
    return shape;
}
