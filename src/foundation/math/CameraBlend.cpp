#include "foundation/math/CameraBlend.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace KorviEngine {

CameraBlend::CameraBlend(Camera& blendCamera, const CameraState& start, const CameraState& target, float duration,
                         Easing::EaseType easeType, std::function<void()> onComplete)
    : _blendCamera(&blendCamera),
      _duration(duration),
      _easeType(easeType),
      _onComplete(std::move(onComplete)),
      _startState(start),
      _targetState(target),
      _blendState(start) {
    _blendState.CopyTo(blendCamera);
}

void CameraBlend::Update(float dt) {
    _clock = std::min(_clock + dt, _duration);
    const bool isComplete = _clock >= _duration;
    _blendState.Lerp(_startState, _targetState, isComplete ? 1 : Easing::Ease(_easeType, _clock, _duration, 0.f, 1.f));
    _blendState.CopyTo(*_blendCamera);
    if (!isComplete) return;

    // A copy, as this is where owners drop the blend.
    if (const auto onComplete = _onComplete) onComplete();
}

void CameraBlend::Update(const Camera& target, float dt) {
    _targetState.CopyFrom(target);
    Update(dt);
}

}  // namespace KorviEngine
