#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/math/Easing.h"

/// Makes its object swell and shrink back. It owns the object's local scale for as long as it runs.
class ScalePopper : public Component {
public:
    static void Describe(TypeBuilder<ScalePopper>& type);

    /// Pops an object once, with a component that removes itself afterwards.
    static void Pop(SceneObject& obj, float popScale, float popTime, float unpopTime, Easing::EaseType popEasing,
                    Easing::EaseType unpopEasing, std::function<void()> onEndPop = nullptr);

    /// Starts a pop that is under way over again; the callbacks of both triggers run when it ends.
    void TriggerPop(std::function<void()> onEnd = nullptr);

private:
    void OnCreate() override;
    void OnFrame() override;

    void Advance(float dt);

    float _popScale = 2;
    float _popTime = 0;
    float _unpopTime = 0.2f;
    Easing::EaseType _popEasing = Easing::EaseType::EaseInSine;
    Easing::EaseType _unpopEasing = Easing::EaseType::EaseInSine;

    Vector3 _baseScale = Vector3::One();
    float _currentScale = 1;
    float _popClock = 0;
    bool _isPopping = false;
    std::vector<std::function<void()>> _onNextPopEnd;
};
