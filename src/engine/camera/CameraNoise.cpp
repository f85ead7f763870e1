/*
 * Moves a pose by smooth noise in six channels, three for position and three for rotation. Shake
 * advances one phase that they share; Noise blends between the fixed slopes of the whole steps
 * around it, so the same phase gives the same shake.
 */
#include "engine/camera/CameraNoise.h"

#include <cmath>
#include <cstdint>

namespace {

/// A fixed slope from -1 to 1 for each whole step of each channel.
float Slope(int step, int channel) {
    uint32_t hash = static_cast<uint32_t>(step) * 0x9E3779B1u + static_cast<uint32_t>(channel) * 0x85EBCA77u;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    // The top 16 bits give 0 to 65535, so 32768 becomes 0 and 65535 just under 1.
    return static_cast<float>(hash >> 16) / 32768 - 1;
}

/// From -1 to 1. The channels are out of step, so that they never pass through 0 together.
float Noise(float phase, int channel) {
    const float position = phase + static_cast<float>(channel) * 0.37f;
    const int step = Math::FloorToInt(position);
    const float t = position - std::floor(position);
    // Each slope's line is 0 at its own step. Halfway between slopes 1 and -1 both lines reach
    // 0.5, which the 2 brings to 1.
    return 2 * Math::SmoothStep(Slope(step, channel) * t, Slope(step + 1, channel) * (t - 1), t);
}

Vector3 Noise3(float phase, int firstChannel) {
    return {Noise(phase, firstChannel), Noise(phase, firstChannel + 1), Noise(phase, firstChannel + 2)};
}

}  // namespace

void CameraNoise::Describe(TypeBuilder<CameraNoise>& type) {
    type.Field("_amplitudeGain", &CameraNoise::_amplitudeGain)
        .Field("_frequencyGain", &CameraNoise::_frequencyGain)
        .Field("_positionAmplitude", &CameraNoise::_positionAmplitude)
        .Field("_rotationAmplitude", &CameraNoise::_rotationAmplitude)
        .Field("_frequency", &CameraNoise::_frequency);
}

void CameraNoise::Shake(CameraPose& pose, float deltaTime) {
    if (_amplitudeGain == 0) return;
    _phase += deltaTime * _frequency * _frequencyGain;
    // Comes before the turn below, so the offset lies along the unshaken camera's axes.
    pose.position += pose.rotation * Vector3::Scale(Noise3(_phase, 0), _positionAmplitude * _amplitudeGain);
    pose.rotation *= Quaternion::Euler(Vector3::Scale(Noise3(_phase, 3), _rotationAmplitude * _amplitudeGain));
}
