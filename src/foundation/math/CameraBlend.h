#pragma once

#include <functional>

#include "foundation/math/CameraState.h"
#include "foundation/math/Easing.h"

namespace KorviEngine {

/// Eases a camera from one state to another. Its owner updates it each frame, and drops it once it has completed:
/// every update from then on calls `onComplete` again.
class CameraBlend {
public:
    /// Puts the camera at `start` at once.
    CameraBlend(Camera& blendCamera, const CameraState& start, const CameraState& target, float duration,
                Easing::EaseType easeType, std::function<void()> onComplete = nullptr);

    void Update(float dt);
    /// Chases a camera that moves meanwhile.
    void Update(const Camera& target, float dt);

private:
    Ref<Camera> _blendCamera;
    float _duration;
    Easing::EaseType _easeType;
    std::function<void()> _onComplete;
    CameraState _startState;
    CameraState _targetState;
    CameraState _blendState;
    float _clock = 0;
};

}  // namespace KorviEngine
