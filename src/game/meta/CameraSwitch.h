#pragma once

class VirtualCamera;

/// The changes of view that areas, cutscenes and dialogue share. Each does nothing when its camera is missing.
namespace CameraSwitch {

inline constexpr float kBlendTime = 0.5f;

void Show(VirtualCamera* camera, float blendTime = kBlendTime);
void ReturnToPlayer();

}  // namespace CameraSwitch
