#pragma once

#include "engine/camera/CameraPath.h"

/// Carries the virtual camera on its object along a path.
class CameraDolly : public Component {
public:
    static void Describe(TypeBuilder<CameraDolly>& type);

    CameraPath* Path() const { return _path; }
    void SetPath(CameraPath* path) { _path = path; }
    /// 0 without a path.
    float PathLength() const { return _path ? _path->Length() : 0; }

    /// The distance from the path's start. It may run past the end, where the camera then stays.
    float PathPosition() const { return _pathPosition; }
    void SetPathPosition(float distance) { _pathPosition = distance; }

private:
    Ref<CameraPath> _path;
    float _pathPosition = 0;
};
