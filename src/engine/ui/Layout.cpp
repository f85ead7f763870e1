/*
 * Measures and places child rectangles in a row, a column or a grid. The content methods tell how
 * much room the children want, and `Arrange` then gives each child its slot, both from a list that
 * `Items` gathers afresh. Lines deal spare room out by `grow`, while a grid gives every child the
 * same cell. As y points up, columns and grids count down from the top.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <functional>

#include "engine/ui/RectTransform.h"

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Field("padding", &Layout::_padding).Field("align", &Layout::_alignment);
}

float Layout::Item::Width() const { return _rectangle->PreferredWidth() + _rectangle->_margin.Total().x; }

// The width includes the margin: 100 with side margins of 10 in total asks the child for its
// height at 90, and the margins above and below are added to the answer.
float Layout::Item::Height(float width) const {
    const Vector2 margin = _rectangle->_margin.Total();
    return _rectangle->PreferredHeight(width - margin.x) + margin.y;
}

// Axis 0 is the width, 1 the height. A greatest width counts as an own width; the height has no
// such second case.
bool Layout::Item::HasOwnSize(int axis) const {
    return _rectangle->_size[axis] > 0 || (axis == 0 && _rectangle->_maxWidth > 0);
}

float Layout::Item::Grow() const { return _rectangle->_grow; }

// The slot is stored without the margin, along with the layout that gave it.
void Layout::Item::PlaceAt(Rect slot, Layout& layout) const {
    _rectangle->_slot = _rectangle->_margin.Shrink(slot);
    _rectangle->_slotGiver = &layout;
}

std::span<const Layout::Item> Layout::Items() const {
    // The list is this layout's own, so measuring a nested layout while walking the span does not
    // disturb it.
    _items.clear();
    for (const SceneObject* child : Object().Children()) {
        // Only the child's own switch is asked, so an inactive ancestor does not make the content
        // measure as empty.
        auto* rectangle = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
        if (rectangle && !rectangle->_ignoresLayout) _items.emplace_back(*rectangle);
    }
    return _items;
}

Rect Layout::Inside() const { return _padding.Shrink(Rectangle().LocalRect()); }

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<Layout>().Field("spacing", &LineLayout::_spacing);
}

template <class Length>
LineLayout::Shares LineLayout::Share(std::span<const Item> items, float room, Length lengthOf) const {
    // Starts one gap short, as there is one gap fewer than items: three items of 50 with a spacing
    // of 10 come to 170.
    float wanted = items.empty() ? 0 : -_spacing;
    float grow = 0;
    for (const Item& item : items) {
        wanted += lengthOf(item) + _spacing;
        grow += item.Grow();
    }
    // With a total grow of 2, a wanted 170 in a room of 200 gives 15 per unit, and in a room of
    // 140 takes 15 away. Without growing items the difference is left for the alignment, and is
    // negative when they overflow.
    if (grow > 0) return {wanted, (room - wanted) / grow, 0};
    return {wanted, 0, room - wanted};
}

float RowLayout::ContentWidth() const {
    return Share(Items(), 0, std::mem_fn(&Item::Width)).wanted + _padding.Total().x;
}

// Widths are dealt out before heights are asked for, since a child's height may depend on the
// width it gets.
float RowLayout::ContentHeight(float width) const {
    const auto items = Items();
    const Shares shares = Share(items, width - _padding.Total().x, std::mem_fn(&Item::Width));
    float height = 0;
    for (const Item& item : items) height = std::max(height, item.Height(item.Width() + item.Grow() * shares.perGrow));
    return height + _padding.Total().y;
}

void RowLayout::Arrange() {
    const auto items = Items();
    const Rect room = Inside();
    const Vector2 alignment = PointOf(_alignment);
    const Shares shares = Share(items, room.width, std::mem_fn(&Item::Width));
    float x = room.x + shares.unused * alignment.x;
    for (const Item& item : items) {
        // Shrinking stops at nothing, so that a slot never has a negative width.
        const float width = std::max(item.Width() + item.Grow() * shares.perGrow, 0.0f);
        // A child with a height of its own keeps it and is aligned; any other fills the row's
        // height.
        const float height = item.HasOwnSize(1) ? item.Height(width) : room.height;
        item.PlaceAt({x, room.y + (room.height - height) * alignment.y, width, height}, *this);
        x += width + _spacing;
    }
}

float ColumnLayout::ContentWidth() const {
    float width = 0;
    for (const Item& item : Items()) width = std::max(width, item.Width());
    return width + _padding.Total().x;
}

float ColumnLayout::ContentHeight(float width) const {
    const float room = width - _padding.Total().x;
    const auto heightOf = [room](const Item& item) { return item.Height(item.HasOwnSize(0) ? item.Width() : room); };
    return Share(Items(), 0, heightOf).wanted + _padding.Total().y;
}

void ColumnLayout::Arrange() {
    const auto items = Items();
    const Rect room = Inside();
    const Vector2 alignment = PointOf(_alignment);
    const auto widthOf = [&](const Item& item) { return item.HasOwnSize(0) ? item.Width() : room.width; };
    const Shares shares = Share(items, room.height, [&](const Item& item) { return item.Height(widthOf(item)); });
    // The share of unused room above the first item: none at an alignment of 1, all of it at 0.
    float top = room.YMax() - shares.unused * (1 - alignment.y);
    for (const Item& item : items) {
        const float width = widthOf(item);
        const float height = std::max(item.Height(width) + item.Grow() * shares.perGrow, 0.0f);
        item.PlaceAt({room.x + (room.width - width) * alignment.x, top - height, width, height}, *this);
        top -= height + _spacing;
    }
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<Layout>()
        .Field("cell", &GridLayout::_cell)
        .Field("spacing", &GridLayout::_spacing)
        .Field("columns", &GridLayout::_columns);
}

int GridLayout::ColumnsIn(float width, int count) const {
    constexpr float kSlack = 0.01f;
    // One spacing is added because the last column has no gap after it: a width of 320 holds three
    // cells of 100 with gaps of 10, as 330 / 110. The slack keeps a rounding error from losing the
    // third.
    const float room = width - _padding.Total().x + _spacing.x + kSlack;
    const int columns = _columns > 0 ? _columns : Math::FloorToInt(room / (_cell.x + _spacing.x));
    return std::max(std::min(columns, count), 1);
}

Vector2 GridLayout::BlockSize(int columns, int count) const {
    // Without this, no items would measure as minus one spacing.
    if (count == 0) return {};
    // Rounds up: 7 items in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    return Vector2::Scale(_cell + _spacing, {static_cast<float>(columns), static_cast<float>(rows)}) - _spacing;
}

float GridLayout::ContentWidth() const {
    const auto count = static_cast<int>(Items().size());
    return BlockSize(ColumnsIn(Math::kInfinity, count), count).x + _padding.Total().x;
}

float GridLayout::ContentHeight(float width) const {
    const auto count = static_cast<int>(Items().size());
    return BlockSize(ColumnsIn(width, count), count).y + _padding.Total().y;
}

void GridLayout::Arrange() {
    const auto items = Items();
    const auto count = static_cast<int>(items.size());
    const int columns = ColumnsIn(Rectangle().Size().x, count);
    const Rect room = Inside();
    const Vector2 block = BlockSize(columns, count);
    // The block is aligned as a whole, so a last row that is not full still starts at the left.
    const Vector2 corner = room.Min() + Vector2::Scale(room.Size() - block, PointOf(_alignment));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const Vector2 offset =
            Vector2::Scale(_cell + _spacing, {static_cast<float>(i % columns), static_cast<float>(row)});
        // The corner is the bottom left one, so rows are counted back from the block's top: with
        // three rows of 100 and gaps of 10, row 1 lies at 320 - 100 - 110 = 110.
        items[i].PlaceAt({corner.x + offset.x, corner.y + block.y - _cell.y - offset.y, _cell.x, _cell.y}, *this);
    }
}
