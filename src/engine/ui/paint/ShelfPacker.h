#pragma once

#include <optional>
#include <vector>

/// Hands out rectangles of a square sheet, in rows of like height.
class ShelfPacker {
public:
    struct Place {
        int x;
        int y;
    };

    explicit ShelfPacker(int side) : _side(side) {}

    /// Nothing when the sheet has no room left.
    std::optional<Place> Take(int width, int height);

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    int _side;
    std::vector<Shelf> _shelves;
};
