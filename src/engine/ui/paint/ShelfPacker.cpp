/*
 * Fills shelves from left to right and stacks new ones by rising y; room once given is not taken
 * back.
 */
#include "engine/ui/paint/ShelfPacker.h"

#include <utility>

std::optional<ShelfPacker::Place> ShelfPacker::Take(int width, int height) {
    const int step = height <= 64 ? 8 : 32;
    // Rounding up lets like heights share a shelf: 20 becomes 24, and 70 becomes 96.
    const int shelfHeight = (height + step - 1) / step * step;
    for (Shelf& shelf : _shelves) {
        if (shelf.height != shelfHeight || shelf.used + width > _side) continue;
        return Place{std::exchange(shelf.used, shelf.used + width), shelf.y};
    }

    const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
    if (width > _side || y + shelfHeight > _side) return std::nullopt;
    _shelves.push_back({y, shelfHeight, width});
    return Place{0, y};
}
