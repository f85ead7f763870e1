#pragma once

#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

/// Shakes the picture of the virtual camera on its object with gradient noise; still while the amplitude gain is 0.
class CameraNoise : public Component {
public:
    static void Describe(TypeBuilder<CameraNoise>& type);

    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }
    float FrequencyGain() const { return _frequencyGain; }
    void SetFrequencyGain(float gain) { _frequencyGain = gain; }

    void Shake(CameraPose& pose, float deltaTime);

private:
    float _amplitudeGain = 0;
    float _frequencyGain = 1;
    /// At gains of 1: units, degrees, and changes of direction a second.
    Vector3 _positionAmplitude{0.08f, 0.08f, 0};
    Vector3 _rotationAmplitude{0.8f, 0.8f, 0.5f};
    float _frequency = 3;

    float _phase = 0;
};
