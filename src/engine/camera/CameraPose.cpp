/*
 * Blends two poses part by part, with each Euler angle on its own: where neither end has roll,
 * none appears halfway.
 */
#include "engine/camera/CameraPose.h"

CameraPose CameraPose::Blend(const CameraPose& from, const CameraPose& to, float t) {
    const Vector3 a = from.rotation.EulerAngles();
    const Vector3 b = to.rotation.EulerAngles();
    return {Vector3::Lerp(from.position, to.position, t),
            Quaternion::Euler(Math::LerpAngle(a.x, b.x, t), Math::LerpAngle(a.y, b.y, t), Math::LerpAngle(a.z, b.z, t)),
            Math::Lerp(from.fieldOfView, to.fieldOfView, t)};
}
