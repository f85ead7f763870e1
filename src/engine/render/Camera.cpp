/*
 * Keeps the list of enabled cameras and does the geometry between world, viewport and screen.
 * Matrices, point conversions and rays share `HalfViewAt`, the half width and height of the view
 * at a depth. Screen points are converted by way of viewport points, with the size of the target
 * or else of the display.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/scene/Scenes.h"

namespace {

// In the order of enabling, which decides between several main cameras. The pointers own nothing;
// `OnDisable` takes them out.
std::vector<Camera*> activeCameras;

}  // namespace

void Describe(EnumBuilder<CameraClear>& type) { type.Values({"Fog", "SolidColor", "Nothing"}); }
void Describe(EnumBuilder<CameraRenderType>& type) { type.Values({"Base", "Overlay"}); }

void Camera::Describe(TypeBuilder<Camera>& type) {
    type.Field("_fieldOfView", &Camera::_fieldOfView)
        .Field("_isOrthographic", &Camera::_isOrthographic)
        .Field("_orthographicSize", &Camera::_orthographicSize)
        .Field("_nearPlane", &Camera::_nearPlane)
        .Field("_farPlane", &Camera::_farPlane)
        .Field("_order", &Camera::_order)
        .Field("_cullingMask", &Camera::_cullingMask)
        .Field("_clear", &Camera::_clear)
        .Field("_background", &Camera::_background)
        .Field("_renderType", &Camera::_renderType)
        .Field("_stack", &Camera::_stack);
}

void Camera::OnEnable() { activeCameras.push_back(this); }
void Camera::OnDisable() { std::erase(activeCameras, this); }
std::span<Camera* const> Camera::Active() { return activeCameras; }

bool Camera::IsMain() const { return IsEnabled() && Object().HasTag("MainCamera"); }

Camera* Camera::Main() {
    const auto running = std::ranges::find_if(activeCameras, &Camera::IsMain);
    if (running != activeCameras.end()) return *running;
    // A camera of a scene that is still being created has not been enabled yet.
    for (Camera* camera : Scenes::FindComponents<Camera>()) {
        if (camera->IsMain()) return camera;
    }
    return nullptr;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _nearPlane = nearPlane;
    _farPlane = farPlane;
}

void Camera::AddToStack(Camera& overlay) {
    // Removing first keeps an overlay from being stacked twice and moves it to the end: adding A
    // to [A, B] gives [B, A].
    RemoveFromStack(overlay);
    _stack.emplace_back(&overlay);
}

void Camera::RemoveFromStack(const Camera& overlay) {
    // References that have become null are cleared out on the same pass.
    std::erase_if(_stack, [&](const Camera* stacked) { return !stacked || stacked == &overlay; });
}

void Camera::SetTarget(RenderTexture* target) { _target = target; }

void Camera::Render() {
    // Tested before the renderer is looked up, so a missing target throws even where nothing could
    // be drawn.
    if (!_target) throw InvalidOperationError("A camera draws on demand only into a render texture");
    if (auto* renderer = Engine::Find<FrameRenderer>()) renderer->DrawToTarget(*this);
}

Vector2 Camera::PixelSize() const {
    if (!_target) return Display::Size();
    return {static_cast<float>(_target->Width()), static_cast<float>(_target->Height())};
}

float Camera::Aspect() const {
    const Vector2 size = PixelSize();
    return size.x / size.y;
}

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement: the translation brings the camera to the origin, then
    // the inverse rotation turns the world in front of it. The object's scale plays no part.
    return Matrix4::Rotate(Object().Rotation().Inverse()) * Matrix4::Translate(-Object().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (!_isOrthographic) return Matrix4::Perspective(_fieldOfView, Aspect(), _nearPlane, _farPlane);
    // The depth is of no account here, since an orthographic view is equally large at every depth.
    const Vector2 half = HalfViewAt(0);
    return Matrix4::Orthographic(-half.x, half.x, -half.y, half.y, _nearPlane, _farPlane);
}

Vector2 Camera::HalfViewAt(float depth) const {
    // With 60 degrees and a depth of 10, half the height is 10 * tan(30°), about 5.77. At an
    // aspect of 2 the half width is then about 11.5.
    const float height = _isOrthographic ? _orthographicSize : depth * std::tan(_fieldOfView * Math::kDegToRad / 2);
    return {height * Aspect(), height};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = Object().InverseTransformDirection(world - Object().Position());
    const Vector2 half = HalfViewAt(local.z);
    // In perspective the view shrinks to a point at depth 0, and the division below would have no
    // usable result.
    if (half.y == 0) return {0, 0, local.z};
    // With a half view of 10 by 5, a local point (5, 0) lands at 0.5 + 5 / 20 = 0.75 across and
    // 0.5 up.
    return {0.5f + local.x / (2 * half.x), 0.5f + local.y / (2 * half.y), local.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // Undoes `WorldToViewportPoint`: 0.75 becomes 0.5 in the range -1 to 1, and times a half width
    // of 10 that is 5 to the right.
    const Vector2 offAxis = Vector2::Scale(viewport.XY() * 2 - Vector2::One(), HalfViewAt(viewport.z));
    return Object().Position() + Object().TransformDirection(Vector3::FromXY(offAxis, viewport.z));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    // The 1 keeps z as the depth while x and y are scaled to pixels.
    return Vector3::Scale(WorldToViewportPoint(world), Vector3::FromXY(PixelSize(), 1));
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    const Vector2 size = PixelSize();
    return {screen.x / size.x, screen.y / size.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(Vector3::FromXY(ScreenToViewport(screen.XY()), screen.z));
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
    // How much the half view grows per unit of depth. In perspective the rays therefore fan out;
    // in an orthographic view the difference is zero and they all run straight ahead.
    const Vector2 spread = Vector2::Scale(viewport * 2 - Vector2::One(), HalfViewAt(1) - HalfViewAt(0));
    return {ViewportToWorldPoint(Vector3::FromXY(viewport, _nearPlane)),
            Object().TransformDirection(Vector3::FromXY(spread, 1))};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const { return ViewportPointToRay(ScreenToViewport(screen)); }
