#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"

class Camera;
class CameraBrain;
class CameraNoise;
class Player;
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

    /// Ignored while another shake runs. `duration` is in real time.
    void ShakeCamera(VirtualCamera* camera, float intensity, float duration, float frequency);
    void ShakeCamera(float intensity, float duration, float frequency);
    void StopCameraShake();

    VirtualCamera* _pFollowCamera() const { return _followCamera; }
    bool _pIsFollowCamActive() const;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    /// Falls back on the main camera's.
    CameraBrain* FindBrain();
    void UpdateShake();
    void UpdateFieldOfView();
    float WantedFieldOfView() const;

    static inline Ref<CameraManager> _sInstance;
    static inline Ref<Camera> _mainCamera;
    static inline bool _isInitialised = false;
    static inline Ref<CameraNoise> _channelPerlin;
    static inline float _shakeDuration = 0;

    Ref<Camera> _worldSpaceUICamera;
    Ref<CameraBrain> _cameraBrain;
    Ref<VirtualCamera> _followCamera;
    float _fovChangeSpeed = 0.5f;
    /// While the player stands, and while they move.
    Vector2 _minMaxFov;

    Ref<Player> _player;
    std::vector<Ref<VirtualCamera>> _allCameras;
    float _targetFov = 0;
};
