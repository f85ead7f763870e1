#include "foundation/extensions/UiExtensions.h"

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "foundation/extensions/VectorExtensions.h"

namespace Extensions {
namespace {

std::function<Camera*()> _sUICameraSource;

const Camera& UICamera() {
    const Camera* camera = _sUICameraSource ? _sUICameraSource() : nullptr;
    if (!camera) throw NullReferenceError("There is no UI camera");
    return *camera;
}

}  // namespace

void SetTextIfChanged(Label& text, std::string_view newString) {
    if (text.GetText() != newString) text.SetText(newString);
}

void SetColourIfChanged(Label& text, Color newColour) {
    const auto [r, g, b, a] = newColour - text.GetColor();
    if (!Vector4::Approximately({r, g, b, a}, Vector4::Zero())) text.SetColor(newColour);
}

void SetSpriteIfChanged(Image& image, Sprite* newSprite) {
    if (image.GetSprite() != newSprite) image.SetSprite(newSprite);
}

void SetUICameraSource(std::function<Camera*()> source) { _sUICameraSource = std::move(source); }

Vector2 LocalUIToScreenSpace(const SceneObject& uiElement, Vector2 localPos) {
    return UICamera().WorldToScreenPoint(uiElement.TransformPoint(Vector3::FromXY(localPos))).XY();
}

Vector2 ScreenToLocalUISpace(const SceneObject& uiElement, Vector3 screenPos) {
    return uiElement.InverseTransformPoint(UICamera().ScreenToWorldPoint(screenPos)).XY();
}

Vector2 GetScreenSpacePos(const SceneObject& uiElement) {
    return UICamera().WorldToScreenPoint(uiElement.Position()).XY();
}

void SetScreenSpacePos(SceneObject& uiElement, Vector2 screenSpacePos) {
    uiElement.SetPosition(UICamera().ScreenToWorldPoint(Vector3::FromXY(screenSpacePos)));
    uiElement.SetLocalPosition(SetZ(uiElement.LocalPosition(), 0));
}

Rect GetScreenSpaceRect(const RectTransform& rt, bool) {
    const std::array<Vector3, 4> corners = rt.WorldCorners();
    Vector3 min = corners.front();
    Vector3 max = min;
    for (const Vector3 corner : corners) {
        min = Vector3::Min(min, corner);
        max = Vector3::Max(max, corner);
    }
    const auto* canvas = rt.Object().GetComponentInParent<Canvas>();
    if (!canvas || canvas->Mode() != CanvasMode::Camera) return Rect::FromMinMax(min.XY(), max.XY());
    const Camera& camera = *canvas->EventCamera();
    return Rect::FromMinMax(camera.WorldToScreenPoint(min).XY(), camera.WorldToScreenPoint(max).XY());
}

}  // namespace Extensions
