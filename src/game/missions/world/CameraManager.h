#pragma once

#include "engine/scene/Component.h"

class Camera;
class VirtualCamera;

/// A scene's switch between its virtual cameras. It also shakes them and eases their field of view.
class CameraManager : public Component {
public:
    static void Describe(TypeBuilder<CameraManager>& type);

    static CameraManager* _pInstance() { return _sInstance; }
    static bool _pIsInitialised() { return _isInitialised; }
    static Camera* _pMainCamera() { return _mainCamera; }
    static inline Event<> _OnInitialised;

    void SetCameraActive(VirtualCamera* camera, float blendTime);
    void SetFollowCameraActive(float blendTime);
    /// Makes the follow camera follow and look at `target`; null lets go.
    void ConfigureFollowCamera(SceneObject* target);

    /// Ignored while another shake runs.
    void ShakeCamera(VirtualCamera* camera, float intensity, float duration, float frequency);
    void ShakeCamera(float intensity, float duration, float frequency);
    void StopCameraShake();

    VirtualCamera* _pFollowCamera() const { return _followCamera; }
    bool _pIsFollowCamActive() const;

private:
    static inline Ref<CameraManager> _sInstance;
    static inline Ref<Camera> _mainCamera;
    static inline bool _isInitialised = false;

    Ref<VirtualCamera> _followCamera;
};
