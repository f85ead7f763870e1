/*
 * Adds the engine's modules in one fixed order, after making sure that a DeviceInfo exists.
 */
#include "engine/Modules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraModule.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSetup.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/platform/DesktopDevice.h"
#include "engine/render/RenderModule.h"
#include "engine/tween/TweenModule.h"
#include "engine/ui/UiModule.h"

void InstallModules(Engine& engine) {
    // A device provided earlier is kept, and DesktopDevice only fills the gap. This comes first so
    // that the installers below can already find one.
    if (!Engine::Find<DeviceInfo>()) engine.Provide<DeviceInfo>(std::make_shared<DesktopDevice>());
    InstallRender(engine);
    InstallAudio(engine);
    InstallPhysics(engine);
    InstallNavigation(engine);
    InstallAnimation(engine);
    InstallVirtualCameras(engine);
    InstallTweens(engine);
    InstallInput(engine);
    InstallUi(engine);
}
