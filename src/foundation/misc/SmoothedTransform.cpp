/*
 * Moves an object towards its target's world pose, one step for each engine phase that matches the
 * chosen update type. StepIn reads both poses, passes each axis through Smooth and each Euler
 * angle through SmoothAngle with that channel's own spec, and writes the results back. No progress
 * is stored between steps: each starts from the object's current pose.
 */
#include "foundation/misc/SmoothedTransform.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "foundation/math/Interpolation.h"

namespace {

float Smooth(float own, float target, const SmoothedTransform::SmoothingSpec& spec) {
    using enum SmoothedTransform::ESmoothingType;
    switch (spec._type) {
        case LAMBDA: return MathHelper::LambdaApproach(own, target, spec._param);
        // With a share of 0.25, a value of 8 and a target of 4 give 7; a share above 1 overshoots,
        // as nothing clamps it.
        case EXP: return Math::LerpUnclamped(own, target, spec._param);
        case NO_SMOOTH: return target;
        default: return own;
    }
}

/// Turns the shorter way.
float SmoothAngle(float own, float target, const SmoothedTransform::SmoothingSpec& spec) {
    // The gap is wrapped to -180..180 and smoothed towards 0, then the target is added. From 350
    // to 10 the gap is -20; closing half of it leaves -10 and gives 0, not the 180 of a plain
    // midpoint.
    return target + Smooth(std::remainder(own - target, 360.f), 0, spec);
}

}  // namespace

void KorviEngine::Describe(EnumBuilder<EUpdateType>& type) {
    type.Values({"UPDATE", "FIXED_UPDATE", "LATE_UPDATE", "MANUAL"});
}

void Describe(EnumBuilder<SmoothedTransform::ESmoothingType>& type) {
    type.Values({"IGNORE", "NO_SMOOTH", "EXP", "LAMBDA"});
}

void SmoothedTransform::SmoothingSpec::Describe(TypeBuilder<SmoothingSpec>& type) {
    type.Field("_type", &SmoothingSpec::_type).Field("_param", &SmoothingSpec::_param);
}

void SmoothedTransform::Describe(TypeBuilder<SmoothedTransform>& type) {
    type.Field("_targetTransform", &SmoothedTransform::_targetTransform)
        .Field("_updateType", &SmoothedTransform::_updateType)
        .Field("_smoothingSpecPosX", &SmoothedTransform::_smoothingSpecPosX)
        .Field("_smoothingSpecPosY", &SmoothedTransform::_smoothingSpecPosY)
        .Field("_smoothingSpecPosZ", &SmoothedTransform::_smoothingSpecPosZ)
        .Field("_smoothingSpecRotX", &SmoothedTransform::_smoothingSpecRotX)
        .Field("_smoothingSpecRotY", &SmoothedTransform::_smoothingSpecRotY)
        .Field("_smoothingSpecRotZ", &SmoothedTransform::_smoothingSpecRotZ);
}

void SmoothedTransform::SetTarget(SceneObject* newTarget) { _targetTransform = newTarget; }

void SmoothedTransform::StepIn(KorviEngine::EUpdateType phase) {
    // None of the engine hooks passes MANUAL, so they leave an object of that type alone.
    if (phase != _updateType || !_targetTransform) return;
    // Both poses are read before anything is written, since moving this object would also move a
    // target parented to it.
    const Vector3 targetPosition = _targetTransform->Position();
    const Vector3 targetAngles = _targetTransform->EulerAngles();
    const Vector3 position = Object().Position();
    const Vector3 angles = Object().EulerAngles();
    Object().SetPosition({Smooth(position.x, targetPosition.x, _smoothingSpecPosX),
                          Smooth(position.y, targetPosition.y, _smoothingSpecPosY),
                          Smooth(position.z, targetPosition.z, _smoothingSpecPosZ)});
    Object().SetEulerAngles({SmoothAngle(angles.x, targetAngles.x, _smoothingSpecRotX),
                             SmoothAngle(angles.y, targetAngles.y, _smoothingSpecRotY),
                             SmoothAngle(angles.z, targetAngles.z, _smoothingSpecRotZ)});
}
