#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Takes what the main camera sees as a PNG with a clear background. Opacity is recovered from the difference between a
/// picture on black and one on white.
class IconCreator : public Component {
public:
    using DOnComplete = std::function<void(const std::vector<uint8_t>& png)>;

    static constexpr const char* DEBUG_LOG_PREFIX = "[IconCreator] ";

    static void Describe(TypeBuilder<IconCreator>& type);

    /// Calls back before it returns, and leaves the camera's background colour black. Throws `NullReferenceError`
    /// without a main camera.
    void CreateIcon(const DOnComplete& onComplete);

private:
    int _width = 512;
    int _height = 512;
};
