#pragma once

#include <span>
#include <vector>

#include "engine/ui/Anchoring.h"
#include "engine/ui/UiElement.h"

/// Places the rectangles of its object's active children, whatever their anchors say.
class Layout : public UiElement {
public:
    static void Describe(TypeBuilder<Layout>& type);

protected:
    /// A child with its margin.
    class Item {
    public:
        explicit Item(RectTransform& rectangle) : _rectangle(&rectangle) {}

        float Width() const;
        float Height(float width) const;
        bool HasOwnSize(int axis) const;
        float Grow() const;
        void PlaceAt(Rect slot, Layout& layout) const;

    private:
        RectTransform* _rectangle;
    };

    /// Valid until the next call.
    std::span<const Item> Items() const;
    /// The room within the padding.
    Rect Inside() const;

    Insets _padding;
    Alignment _alignment = Alignment::Center;

private:
    mutable std::vector<Item> _items;
};

/// The part of a row or a column that does not depend on its direction.
class LineLayout : public Layout {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

protected:
    /// How the room along the line is dealt out.
    struct Shares {
        /// The length that the items want, with the gaps.
        float wanted = 0;
        /// What is added to an item for each unit of its `grow`.
        float perGrow = 0;
        float unused = 0;
    };

    template <class Length>
    Shares Share(std::span<const Item> items, float room, Length lengthOf) const;

    float _spacing = 0;
};

/// From left to right.
class RowLayout : public LineLayout {
private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;
};

/// From top to bottom.
class ColumnLayout : public LineLayout {
private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;
};

/// In cells of one size, row by row from the top left.
class GridLayout : public Layout {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

private:
    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void Arrange() override;

    int ColumnsIn(float width, int count) const;
    Vector2 BlockSize(int columns, int count) const;

    Vector2 _cell{100, 100};
    Vector2 _spacing;
    /// At 0, as many as there is room for.
    int _columns = 0;
};
