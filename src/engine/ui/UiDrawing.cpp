/*
 * Paints UI elements into draw lists and submits them, once for the screen and once for each world
 * camera drawn. Entries come from the order that _order collects, and each is painted onto a
 * surface that carries its canvas's list, matrix and resolution. The lists are members, cleared at
 * the start of each pass and filled again.
 */
#include "engine/ui/UiDrawing.h"

#include <cmath>
#include <utility>

#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/paint/Painter.h"

namespace {

CanvasSurface OnScreen(const Canvas& canvas, DrawList& list) {
    const float scale = canvas.ScaleFactor();
    // The origin is the middle of the screen, matching the centred LocalRect of a rectangle that
    // fills it. A z scale of 0 flattens the canvas.
    return {&list, Matrix4::Trs(Vector3::FromXY(Display::Size() / 2), {}, {scale, scale, 0}), scale, true};
}

/// The pixels that a unit of a world canvas spans as its camera sees it, 0 when it stands behind the camera.
float PixelsPerUnit(const Canvas& canvas, const Camera& camera, Vector3 from) {
    const SceneObject& object = canvas.Object();
    const Vector3 unit = camera.Object().Up() * object.WorldScale().y;
    // Projects a point one canvas unit along the camera's up direction and measures the difference
    // in y, so the canvas's own rotation plays no part. Screen heights of 300 and 302 give 2
    // pixels.
    return from.z > 0 ? std::abs(camera.WorldToScreenPoint(object.Position() + unit).y - from.y) : 0;
}

float Resolution(float pixelsPerUnit) {
    constexpr float kLeastPixels = 1.0f / 64;
    constexpr float kMostPixels = 4;
    // The lower limit also turns the 0 of a canvas behind the camera into a usable scale.
    return RoundUpScale(Math::Clamp(pixelsPerUnit, kLeastPixels, kMostPixels), 2);
}

CanvasSurface InWorld(const Canvas& canvas, const Camera& camera, DrawList& list) {
    // Here the pixel count sets only the resolution; size and place come from the world matrix.
    const float pixels = PixelsPerUnit(canvas, camera, camera.WorldToScreenPoint(canvas.Object().Position()));
    return {&list, canvas.Object().WorldMatrix(), Resolution(pixels), false};
}

/// Upright at its screen point, at the size that its distance gives; no list when its camera cannot see it.
CanvasSurface OverScreen(const Canvas& canvas, DrawList& list) {
    const Camera* camera = canvas.EventCamera();
    if (!camera) return {};
    const Vector3 from = camera->WorldToScreenPoint(canvas.Object().Position());
    const float pixels = PixelsPerUnit(canvas, *camera, from);
    // An empty surface has a null list, by which DrawScreen skips the canvas.
    if (pixels <= 0) return {};
    return {&list, Matrix4::Trs({from.x, from.y, 0}, {}, {pixels, pixels, 0}), Resolution(pixels), false};
}

}  // namespace

UiDrawing::UiDrawing(Engine& engine) {
    engine.On(FramePhase::Layout).Subscribe([this] { _atlas.Trim(); });
    Graphics::OnDrawScreen().Subscribe(this, &UiDrawing::DrawScreen);
    Graphics::OnDrawWorld().Subscribe(this, &UiDrawing::DrawWorld);
}

UiDrawing::~UiDrawing() {
    Graphics::OnDrawScreen().Unsubscribe(this);
    Graphics::OnDrawWorld().Unsubscribe(this);
}

void UiDrawing::DrawScreen(DrawQueue& queue) {
    _screenList.Clear();
    const UiOrder::Root* root = nullptr;
    CanvasSurface surface{};
    for (const UiOrder::Entry& entry : _order.Collect(UiOrder::Space::Screen)) {
        // The exchange stores the new root and returns the old one, so a surface is built only
        // when the root changes and is shared by the entries that follow. The null start makes the
        // first entry build one.
        if (std::exchange(root, entry.root) != entry.root) {
            const Canvas& canvas = *root->canvas;
            surface = root->isOnScreen ? OnScreen(canvas, _screenList) : OverScreen(canvas, _screenList);
        }
        if (surface.list) Paint(entry, surface);
    }
    queue.Submit(_screenList);
}

void UiDrawing::DrawWorld(const Camera& camera, DrawQueue& queue) {
    _testedList.Clear();
    _untestedList.Clear();
    for (const UiOrder::Entry& entry : _order.Collect(UiOrder::Space::World)) {
        const Canvas& canvas = *entry.root->canvas;
        // This runs per camera, and a world canvas appears only for its own event camera.
        if (canvas.EventCamera() != &camera) continue;
        Paint(entry, InWorld(canvas, camera, canvas.IsDepthTested() ? _testedList : _untestedList));
    }
    // The depth mode applies to a whole submitted list, hence the two lists.
    queue.Submit(_testedList, 0, DrawQueue::Depth::Tested);
    queue.Submit(_untestedList, 0, DrawQueue::Depth::Ignored);
}

void UiDrawing::Paint(const UiOrder::Entry& entry, const CanvasSurface& surface) {
    const RectTransform& rectangle = *entry.rectangle;
    // A fully transparent tint hides the whole rectangle, so no painter is made.
    if (entry.state.tint.a <= 0 || rectangle._elements.empty()) return;
    Painter painter(_atlas, surface, entry.state, rectangle.Object().WorldMatrix());
    // One painter serves the rectangle's elements in the order they were enlisted, so later ones
    // are drawn after earlier ones.
    for (UiElement* element : rectangle._elements) {
        if (element && element->IsEnabled()) Log::Guard(element, [&] { element->Paint(painter); });
    }
}
