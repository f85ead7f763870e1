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
    : _window(window), _lists(_device), _screenLists(_device), _cameraPass(_device, _lists), _stretch(_device) {}

/// A frame is shown as the next one begins to draw, so that the driver draws its pixels while the next is simulated.
void FrameRenderer::DrawAndPresent() {
    ShowDrawn();
    DrawFrame();
    glFlush();
    _isDrawnUnshown = true;
}

void FrameRenderer::ShowDrawn() {
    if (!std::exchange(_isDrawnUnshown, false)) return;
    Compose();
    if (_window.IsOffscreen()) return glFinish();
    _frame->CopyToWindow(_window.PixelWidth(), _window.PixelHeight());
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
    PrepareFrameTarget();
    ListBaseCameras();
    _cameraPass.Gather();
    for (const Camera* camera : _baseCameras) {
        if (camera) DrawStack(*camera);
    }
    DrawScreenLists();
    _lastFrameStats = _device.stats;
}

void FrameRenderer::Compose() {
    if (_world) _stretch.Draw(*_world, *_frame);
}

void FrameRenderer::PrepareFrameTarget() {
    const int samples = Quality::Level().samples;
    if (!_frame || !_frame->Matches(Display::Width(), Display::Height(), samples)) {
        _frame.emplace(Display::Width(), Display::Height(), samples);
    }
    PrepareWorldTarget();
    WorldTarget().Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void FrameRenderer::PrepareWorldTarget() {
    const QualityLevel& quality = Quality::Level();
    const int shortSide = std::min(Display::Width(), Display::Height());
    if (quality.worldShortSide <= 0 || shortSide <= quality.worldShortSide || quality.samples > 1) {
        _world.reset();
        return;
    }
    const float scale = static_cast<float>(quality.worldShortSide) / static_cast<float>(shortSide);
    const int width = Math::RoundToInt(static_cast<float>(Display::Width()) * scale);
    const int height = Math::RoundToInt(static_cast<float>(Display::Height()) * scale);
    if (!_world || !_world->Matches(width, height, 1)) _world.emplace(width, height, 1);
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
    _screenQueue.Clear();
    Log::Guard(nullptr, [&] { Graphics::OnDrawScreen().Raise(_screenQueue); });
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
