/*
 * Registers the camera components as types and has the running brains stepped in the engine's
 * camera phase; each brain in turn steps the virtual cameras it shows.
 */
#include "engine/camera/CameraModule.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraDolly.h"
#include "engine/camera/CameraNoise.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/scene/RunningComponents.h"
#include "engine/scene/SceneObject.h"

void InstallVirtualCameras(Engine& engine) {
    Types::Register<CameraBrain, CameraDolly, CameraNoise, CameraPath, VirtualCamera>();
    engine.On(FramePhase::Cameras).Subscribe(RunningComponents<CameraBrain>::StepAll);
}
