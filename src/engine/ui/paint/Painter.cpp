/*
 * Takes shapes in a rectangle's own space and adds them as triangles to the surface's draw list.
 * Draw tints the shape, moves it into the root canvas's space, cuts it to the clip and passes it
 * to Emit, by way of DrawFading if the clip has soft sides. The constructor settles the resolution
 * and whether shapes can meet the pixels exactly, which Snap relies on. The surface and the state
 * are held by reference and must outlive the painter.
 */
#include "engine/ui/paint/Painter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"

namespace {

constexpr float kTolerance = 1e-3f;

}  // namespace

float RoundUpScale(float scale, float stepsPerDoubling) {
    // With two steps per doubling, 1.2 becomes 2^0.5, about 1.41. The tolerance keeps a scale such
    // as 1.0001, off by rounding alone, at 1 instead of lifting it a whole step.
    return std::exp2(std::ceil(std::log2(scale) * stepsPerDoubling - kTolerance) / stepsPerDoubling);
}

Painter::Painter(Atlas& atlas, const CanvasSurface& surface, const UiState& state, const Matrix4& worldFromLocal)
    : _atlas(atlas), _surface(surface), _state(state), _canvasFromLocal(*state.canvasFromWorld * worldFromLocal) {
    constexpr float kLeastZoom = 0.25f;
    constexpr float kMostZoom = 2;
    const Vector2 right = _canvasFromLocal.MultiplyVector(Vector3::Right()).XY();
    const Vector2 up = _canvasFromLocal.MultiplyVector(Vector3::Up()).XY();
    // The longer axis decides, so a shape stretched one way is still drawn finely enough, within
    // the two limits.
    const float zoom = Math::Clamp(std::max(right.Length(), up.Length()), kLeastZoom, kMostZoom);

    _isCrisp = surface.isOnScreen && Vector2::Distance(right, Vector2::Right()) < kTolerance &&
               Vector2::Distance(up, Vector2::Up()) < kTolerance;
    _resolution = surface.pixelsPerUnit * (_isCrisp ? 1 : RoundUpScale(zoom, 2));
    _originInPixels = surface.listFromCanvas.MultiplyPoint(_canvasFromLocal.Translation()).XY();
}

Vector2 Painter::Snap(Vector2 point) const {
    if (!_isCrisp) return point;
    // The bias keeps a point halfway between two pixels from flickering between them.
    constexpr float kHalfAndBias = 0.51f;
    // Rounds in list pixels, then goes back to local units. With the origin at 100.3 and
    // resolution 1, point 10 lies at 110.3, snaps to 110 and returns as 9.7.
    const Vector2 pixel = _originInPixels + point * _resolution;
    return (Vector2{std::floor(pixel.x + kHalfAndBias), std::floor(pixel.y + kHalfAndBias)} - _originInPixels) /
           _resolution;
}

void Painter::Draw(Polygon shape, Texture* texture, Color color) {
    color = color * _state.tint;
    if (!texture || color.a <= 0) return;
    // The corners move first because the clip is given in the root canvas's space.
    for (Polygon::Corner& corner : shape.Corners()) {
        corner.position = _canvasFromLocal.MultiplyPoint(Vector3::FromXY(corner.position)).XY();
    }
    if (_state.clip) shape.CutTo(*_state.clip);
    if (shape.IsEmpty()) return;

    _surface.list->SetTexture(texture);
    // Softness needs a clip beside it, since the fade reads the clip without checking for one.
    if (_state.softness == Vector2::Zero()) return Emit(shape, color);
    DrawFading(shape, color);
}

/// Splits the shape where the mask's fade begins, so that its corners' colours can carry it.
void Painter::DrawFading(const Polygon& shape, Color color) {
    const Rect clip = *_state.clip;
    // The band stops at half the clip so that the lines stay in order. A clip 100 wide with
    // softness 20 is split at 0, 20, 80 and 100; with softness 60, at 0, 50, 50 and 100, and the
    // empty middle is skipped.
    const Vector2 band = Vector2::Min(_state.softness, clip.Size() / 2);
    const Vector2 lines[] = {clip.Min(), clip.Min() + band, clip.Max() - band, clip.Max()};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell =
                Rect::FromMinMax({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            if (cell.width <= 0 || cell.height <= 0) continue;
            Polygon piece = shape;
            piece.CutTo(cell);
            if (!piece.IsEmpty()) Emit(piece, color);
        }
    }
}

float Painter::FadeAt(Vector2 point) const {
    float fade = 1;
    for (int axis = 0; axis < 2; ++axis) {
        if (_state.softness[axis] <= 0) continue;
        // Depth is the distance to the nearer side on this axis: 5 units inside a softness of 20
        // gives 0.25. The two axes multiply, so corners fade faster than sides.
        const float depth = Vector2::Min(point - _state.clip->Min(), _state.clip->Max() - point)[axis];
        fade *= Math::Clamp01(depth / _state.softness[axis]);
    }
    return fade;
}

void Painter::Emit(const Polygon& shape, Color color) {
    DrawVertex vertices[Polygon::kMaxCorners];
    uint16_t indices[Polygon::kMaxCorners * 3];
    uint16_t count = 0;
    size_t indexCount = 0;
    for (const auto& [position, uv] : shape.Corners()) {
        vertices[count] = {_surface.listFromCanvas.MultiplyPoint(Vector3::FromXY(position)), uv,
                           Color32::From(color.WithAlpha(color.a * FadeAt(position)))};
        // Builds a fan around corner 0, which suffices for a convex shape: four corners give
        // triangles 0 1 2 and 0 2 3.
        if (count >= 2) {
            for (const int corner : {0, count - 1, int{count}}) indices[indexCount++] = static_cast<uint16_t>(corner);
        }
        ++count;
    }
    _surface.list->AddTriangles({vertices, count}, {indices, indexCount});
}
