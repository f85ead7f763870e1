#pragma once

#include <span>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/render/Frustum.h"
#include "engine/scene/Component.h"

class RenderTexture;

/// What lies behind all that a base camera draws.
enum class CameraClear { Fog, SolidColor, Nothing };
/// An overlay camera draws only from a base camera's stack, over that camera's picture.
enum class CameraRenderType { Base, Overlay };
void Describe(EnumBuilder<CameraClear>& type);
void Describe(EnumBuilder<CameraRenderType>& type);

/// Looks along its object's +Z. Viewport points run from (0, 0) at the bottom left to (1, 1), screen points are the
/// same in pixels, and the z of either is the distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera on an active object with the tag "MainCamera", already during a scene's creation hooks.
    static Camera* Main();
    static std::span<Camera* const> Active();

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _isOrthographic; }
    void SetOrthographic(bool isOrthographic) { _isOrthographic = isOrthographic; }
    /// Half the height of the view.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearPlane() const { return _nearPlane; }
    float FarPlane() const { return _farPlane; }
    void SetClipPlanes(float nearPlane, float farPlane);

    /// Base cameras draw by rising order.
    int Order() const { return _order; }
    void SetOrder(int order) { _order = order; }
    LayerMask CullingMask() const { return _cullingMask; }
    void SetCullingMask(LayerMask mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return _cullingMask.Contains(layer); }
    CameraClear ClearMode() const { return _clear; }
    void SetClearMode(CameraClear clear) { _clear = clear; }
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    CameraRenderType RenderType() const { return _renderType; }
    void SetRenderType(CameraRenderType type) { _renderType = type; }
    const std::vector<Ref<Camera>>& Stack() const { return _stack; }
    void AddToStack(Camera& overlay);
    void RemoveFromStack(const Camera& overlay);

    /// Null for the screen.
    RenderTexture* Target() const { return _target; }
    void SetTarget(RenderTexture* target);
    /// Draws into the target now, enabled or not. Does nothing without a window.
    void Render();

    Vector2 PixelSize() const;
    float Aspect() const;
    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;
    Matrix4 ViewProjectionMatrix() const { return ProjectionMatrix() * ViewMatrix(); }
    Frustum ViewFrustum() const { return Frustum::FromMatrix(ViewProjectionMatrix()); }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    /// Rays begin on the near plane.
    Ray ViewportPointToRay(Vector2 viewport) const;
    Ray ScreenPointToRay(Vector2 screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool IsMain() const;
    Vector2 HalfViewAt(float depth) const;
    Vector2 ScreenToViewport(Vector2 screen) const;

    float _fieldOfView = 60;
    bool _isOrthographic = false;
    float _orthographicSize = 5;
    float _nearPlane = 0.3f;
    float _farPlane = 200;
    int _order = 0;
    LayerMask _cullingMask = LayerMask::Everything();
    CameraClear _clear = CameraClear::Fog;
    Color _background = Color::Black();
    CameraRenderType _renderType = CameraRenderType::Base;
    std::vector<Ref<Camera>> _stack;
    Ref<RenderTexture> _target;
};
