/*
 * Narrows the clip in the UI state to this rectangle, in the canvas's space. Nested masks leave
 * only what they share, but the softness set last replaces the one before.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiState.h"

void Mask::Describe(TypeBuilder<Mask>& type) { type.Field("softness", &Mask::_softness); }

void Mask::Affect(UiState& state) const {
    const Matrix4 toCanvas = *state.canvasFromWorld * Object().WorldMatrix();
    const Rect local = Rectangle().LocalRect();
    const Vector2 a = toCanvas.MultiplyPoint(Vector3::FromXY(local.Min())).XY();
    const Vector2 b = toCanvas.MultiplyPoint(Vector3::FromXY(local.Max())).XY();
    // Sorts the two corners, which a mirrored object would otherwise swap.
    const Rect area = Rect::FromMinMax(Vector2::Min(a, b), Vector2::Max(a, b));
    state.clip = state.clip ? state.clip->Intersection(area) : area;
    state.softness = _softness;
}
