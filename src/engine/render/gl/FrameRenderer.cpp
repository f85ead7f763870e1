#include "engine/render/gl/FrameRenderer.h"

#include <algorithm>
#include <utility>

#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/math/Math.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"

namespace {

/// Screen lists are flat, but a turned element may leave the plane by this many pixels.
constexpr float kScreenDepth = 10000;

}  // namespace

FrameRenderer::FrameRenderer(Window& window)
    : _window(window),
      _lists(_device),
      _screenLists(_device),
      _cameraPass(_device, _lists, [this] { Interlude(); }),
      _stretch(_device) {}

/// A frame is shown while the next one draws, so that the driver draws its pixels while the next is simulated and its
/// shadows are drawn: see `Interlude`.
void FrameRenderer::DrawAndPresent() {
    DrawFrame();
    glFlush();
    _isDrawnUnshown = true;
}

void FrameRenderer::ShowDrawn() {
    BeginShowing();
    FinishShowing();
}

/// Hands the drawn frame's last draws to the driver, which draws them while `FinishShowing` is awaited. They are no
/// part of the frame being drawn.
void FrameRenderer::BeginShowing() {
    if (!std::exchange(_isDrawnUnshown, false)) return;
    const DrawStats drawing = _device.stats;
    Compose();
    if (!_window.IsOffscreen()) _frame->CopyToWindow(_window.PixelWidth(), _window.PixelHeight());
    glFlush();
    _device.stats = drawing;
    _isShowing = true;
}

void FrameRenderer::FinishShowing() {
    if (!std::exchange(_isShowing, false)) return;
    if (_window.IsOffscreen()) return glFinish();
    _window.Present();
}

void FrameRenderer::OnSceneOpened(const std::string& name) {
    if (_openedScenes.insert(name).second) _isUnseenFrameDue = true;
}

void FrameRenderer::DrawUnseenIfDue() {
    if (!std::exchange(_isUnseenFrameDue, false)) return;
    ShowDrawn();
    Graphics::SetDrawingUnseen(true);
    DrawFrame();
    Compose();
    Graphics::SetDrawingUnseen(false);
    glFinish();
}

Bitmap FrameRenderer::Capture() {
    ShowDrawn();
    DrawFrame();
    Compose();
    return _frame->Read();
}

void FrameRenderer::DrawToTarget(const Camera& camera) {
    _cameraPass.Gather();
    DrawStack(camera);
}

Bitmap FrameRenderer::Read(const RenderTexture& texture) { return _device.assets.TargetOf(texture).Read(); }

void FrameRenderer::DrawFrame() {
    _isUnseenFrameDue = false;
    _device.stats = {};
    _device.assets.Sweep();
    FitTargets();
    ListBaseCameras();
    _cameraPass.Gather();
    _isInterludeDue = true;
    for (const Camera* camera : _baseCameras) {
        if (camera) DrawStack(*camera);
    }
    Interlude();
    DrawScreenLists();
    _lastFrameStats = _device.stats;
}

/// Between the first camera's shadows and its world. Software GL draws the pixels of what it has been handed in
/// threads of its own, while this one sets up triangles, and waits for them only where a draw reads what they make:
/// so the frame before is put together and shown, and the screen's shapes are gathered, while the shadows' pixels are
/// drawn, and the world that the frame before leaves is cleared only then. The textures of the screen's shapes are
/// sent once the driver has drawn all it was handed, as sending one that a draw still reads would wait for it.
void FrameRenderer::Interlude() {
    if (!std::exchange(_isInterludeDue, false)) return;
    BeginShowing();
    _screenQueue.Clear();
    Log::Guard(nullptr, [&] { Graphics::OnDrawScreen().Raise(_screenQueue); });
    FinishShowing();
    _screenLists.SendTextures(_screenQueue);
    WorldTarget().Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameRenderer::Compose() {
    if (_world) _stretch.Draw(*_world, *_frame);
}

/// A frame drawn at another size or quality is shown before its targets go.
void FrameRenderer::FitTargets() {
    const int samples = Quality::Level().samples;
    const bool fitsFrame = _frame && _frame->Matches(Display::Width(), Display::Height(), samples);
    const std::optional<std::pair<int, int>> worldSize = WorldSize();
    const bool fitsWorld = worldSize ? _world && _world->Matches(worldSize->first, worldSize->second, 1) : !_world;
    if (fitsFrame && fitsWorld) return;

    ShowDrawn();
    if (!fitsFrame) _frame.emplace(Display::Width(), Display::Height(), samples);
    if (!worldSize) _world.reset();
    if (worldSize && !fitsWorld) _world.emplace(worldSize->first, worldSize->second, 1);
}

std::optional<std::pair<int, int>> FrameRenderer::WorldSize() {
    const QualityLevel& quality = Quality::Level();
    const int shortSide = std::min(Display::Width(), Display::Height());
    if (quality.worldShortSide <= 0 || shortSide <= quality.worldShortSide || quality.samples > 1) return std::nullopt;
    const float scale = static_cast<float>(quality.worldShortSide) / static_cast<float>(shortSide);
    return std::pair{Math::RoundToInt(static_cast<float>(Display::Width()) * scale),
                     Math::RoundToInt(static_cast<float>(Display::Height()) * scale)};
}

void FrameRenderer::ListBaseCameras() {
    _baseCameras.clear();
    for (Camera* camera : Camera::Active()) {
        if (camera->RenderType() != CameraRenderType::Base) continue;
        _baseCameras.emplace(std::ranges::upper_bound(_baseCameras, camera->Order(), {}, &Camera::Order), camera);
    }
}

void FrameRenderer::DrawStack(const Camera& camera) {
    const RenderTarget& target = camera.Target() ? _device.assets.TargetOf(*camera.Target()) : WorldTarget();
    _cameraPass.Draw(camera, target);
    for (const Camera* overlay : camera.Stack()) {
        if (!overlay || !overlay->IsActiveAndEnabled() || overlay->RenderType() != CameraRenderType::Overlay) continue;
        _cameraPass.Draw(*overlay, target);
    }
    if (camera.Target()) target.Resolve();
}

/// Before the target is resolved, so that the edges of their triangles are smoothed too. A world drawn smaller goes
/// under them afterwards, so that they need not wait for its pixels: over a clear frame, what they cover and what they
/// add is kept in its alpha.
void FrameRenderer::DrawScreenLists() {
    const Vector2 size = Display::Size();
    _frame->Bind();
    if (_world) {
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    _device.SetView({.viewProjection = Matrix4::Orthographic(0, size.x, 0, size.y, -kScreenDepth, kScreenDepth)});
    _screenLists.Draw(_screenQueue, false);
    _frame->Resolve();
}
