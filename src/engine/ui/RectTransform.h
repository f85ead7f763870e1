#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchoring.h"

class Camera;
class Canvas;
class UiElement;

/// A rectangle anchored in the nearest one above it, with y up. It drives the x and y of its object's local position,
/// which is where its pivot lies; moving the object moves the rectangle too. Local rotation and scale apply as ever.
/// Under a new parent it keeps its anchored position. The topmost rectangle leaves its object where it is.
class RectTransform : public Component {
public:
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform();

    static void Describe(TypeBuilder<RectTransform>& type);

    /// Fractions of the parent's rectangle.
    Vector2 AnchorMin() const { return _anchorMin ? *_anchorMin : PresetArea().Min(); }
    Vector2 AnchorMax() const { return _anchorMax ? *_anchorMax : PresetArea().Max(); }
    void SetAnchors(Vector2 min, Vector2 max);

    /// A fraction of its own rectangle.
    Vector2 Pivot() const { return _pivot ? *_pivot : PresetArea().Center(); }
    void SetPivot(Vector2 pivot);

    /// From the anchors to the pivot. In a layout, from the place that the layout gives it.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// How much larger it is than the space between its anchors.
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta);

    /// From each anchor to its corner.
    Vector2 OffsetMin() const;
    Vector2 OffsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    /// False where its width comes from its anchors, its content or a layout.
    bool HasOwnWidth() const { return _size.x > 0; }
    /// Keeps the anchors. Axis 0 is the width.
    void SetSize(int axis, float size);
    /// Anchors one axis to an edge of the parent, `inset` from it.
    void SetFromEdge(Edge edge, float inset, float size);

    /// In the object's own space.
    Rect LocalRect() const;
    /// Clockwise from the bottom left. On an overlay canvas, world units are pixels.
    std::array<Vector3, 4> WorldCorners() const;

    /// These go through the canvas's own camera unless given another. A point converts whether or not it lies within
    /// the rectangle; there is no result only when it misses the rectangle's plane.
    Rect ScreenRect(const Camera* camera = nullptr) const;
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint, const Camera* camera = nullptr) const;
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint, const Camera* camera = nullptr) const;
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera = nullptr) const;

    RectTransform* ParentRect() const;
    /// The topmost canvas at or above it, or null.
    Canvas* RootCanvas() const;

    /// Lays out everything below now, which the frame otherwise does just before it draws.
    void LayOut();

private:
    friend class Canvas;
    friend class Layout;
    friend class UiDrawing;
    friend class UiElement;
    friend class UiOrder;

    void OnEnable() override { Place(); }

    void Enlist(UiElement& element);
    static void LayOutBelow(SceneObject& object);

    Rect PresetArea() const;
    /// Turns the preset, the margin and a fitted size into plain anchors, position and size.
    void Bake();
    Vector2 MarginShift() const;

    bool FitsContent(int axis) const;
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    void MeasureContent();
    bool IsInSlot() const;

    /// Where the pivot belongs in the parent's space.
    Vector2 PivotInParent(const RectTransform& parent) const;
    /// How far someone else has moved the object since it was last placed.
    Vector2 Displacement() const;
    void Place();
    void PlaceWithParents() const;

    std::optional<Anchor> _anchor;
    Vector2 _position;
    Vector2 _size;
    Insets _margin;
    std::optional<Vector2> _pivot;
    std::optional<Vector2> _anchorMin;
    std::optional<Vector2> _anchorMax;
    float _maxWidth = 0;
    float _grow = 0;
    bool _ignoresLayout = false;

    std::vector<Ref<UiElement>> _elements;
    Ref<Canvas> _canvas;
    /// What a walk up the hierarchy found, at that version of it.
    mutable Ref<RectTransform> _parentRect;
    mutable uint64_t _parentRectVersion = 0;
    mutable Canvas* _nearestCanvas = nullptr;
    mutable uint64_t _nearestCanvasVersion = 0;
    Vector2 _contentSize;
    /// Set while it is the top of a canvas that fills the screen.
    std::optional<Vector2> _screenSize;
    /// Its place in the parent's space, as the parent's layout gave it.
    Rect _slot;
    Ref<Component> _slotGiver;
    Vector2 _placedAt;
    Ref<SceneObject> _placedUnder;
};
