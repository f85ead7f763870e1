#pragma once

#include "engine/math/Matrix4.h"
#include "engine/ui/UiState.h"
#include "engine/ui/paint/Atlas.h"
#include "engine/ui/paint/Polygon.h"

class DrawList;

/// Where a root canvas is drawn.
struct CanvasSurface {
    DrawList* list;
    /// From the canvas's own space to the list's: pixels, or the world.
    Matrix4 listFromCanvas;
    /// Exact on the screen; in the world, as it looks from the camera.
    float pixelsPerUnit;
    bool isOnScreen;
};

/// Draws for one rectangle, in its object's own space, with the tint and the mask that it inherits.
class Painter {
public:
    Painter(Atlas& atlas, const CanvasSurface& surface, const UiState& state, const Matrix4& worldFromLocal);

    Atlas& Pictures() const { return _atlas; }

    /// Neither turned nor scaled on the screen, so that what is drawn can meet the pixels exactly.
    bool IsCrisp() const { return _isCrisp; }

    /// Pixels to a unit to draw shapes at. Unless crisp it is rounded up in coarse steps, so that a punch or a zoom
    /// needs few sizes.
    float Resolution() const { return _resolution; }

    /// The nearest pixel corner, when crisp.
    Vector2 Snap(Vector2 point) const;
    Rect Snap(Rect area) const { return Rect::FromMinMax(Snap(area.Min()), Snap(area.Max())); }

    void Draw(Rect area, const Patch& patch, Color color) { Draw(Polygon(area, patch.uv), patch.texture, color); }
    void Draw(Polygon shape, Texture* texture, Color color);

private:
    void DrawFading(const Polygon& shape, Color color);
    void Emit(const Polygon& shape, Color color);
    float FadeAt(Vector2 point) const;

    Atlas& _atlas;
    const CanvasSurface& _surface;
    const UiState& _state;
    Matrix4 _canvasFromLocal;
    Vector2 _originInPixels;
    float _resolution;
    bool _isCrisp;
};

/// Rounds up to one of so many steps from each power of two to the next.
float RoundUpScale(float scale, float stepsPerDoubling);
