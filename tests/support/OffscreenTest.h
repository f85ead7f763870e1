#pragma once

#include <cstdlib>

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

/// The engine with a window that no one sees. Only the frames that `Graphics::Capture` takes are drawn.
class OffscreenTest : public EngineTest {
protected:
    void ProvideDevices(Engine& engine) override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine.Add<Window>(engine, WindowOptions{.width = 320, .height = 180});
        Graphics::SetDrawsEveryFrame(false);
    }
};
