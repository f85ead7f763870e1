#pragma once

#include <optional>

#include "engine/camera/CameraPose.h"
#include "engine/scene/Component.h"

class VirtualCamera;

/// Makes the real camera on its object show the virtual camera of highest priority, and blends from one to the next on
/// unscaled time. Among equals it keeps the one it has.
class CameraBrain : public Component {
public:
    static void Describe(TypeBuilder<CameraBrain>& type);

    /// The one shown or blended to, as of the last frame's camera step.
    VirtualCamera* ActiveCamera() const;
    bool IsBlending() const { return _blendElapsed < _blendDuration; }

    /// Seconds, for the blends that start from now on; 0 cuts.
    float DefaultBlendTime() const { return _defaultBlendTime; }
    void SetDefaultBlendTime(float seconds) { _defaultBlendTime = seconds; }

    /// The engine calls it once a frame, after the late hooks.
    void Step();

private:
    void OnEnable() override;
    void OnDisable() override;
    VirtualCamera* ChooseCamera() const;
    void SwitchTo(VirtualCamera& camera);
    void Show(const CameraPose& pose);

    float _defaultBlendTime = 1;

    Ref<VirtualCamera> _active;
    /// Null when the blend starts from a still pose: after an interrupted blend, or a camera that has gone.
    Ref<VirtualCamera> _outgoing;
    CameraPose _outgoingPose;
    std::optional<CameraPose> _shown;
    float _blendElapsed = 0;
    float _blendDuration = 0;
};
