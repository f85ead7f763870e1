/*
 * Adds window input if a window exists, and starts a new input frame in each input phase.
 */
#include "engine/input/InputSetup.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/WindowInput.h"
#include "engine/platform/Window.h"

void InstallInput(Engine& engine) {
    if (auto* window = Engine::Find<Window>()) engine.Add<WindowInput>(*window);
    engine.On(FramePhase::Input).Subscribe(Input::BeginFrame);
}
