#pragma once

#include <cstdlib>

#include "app/startup/InitialisationFacade.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "main/Boot.h"
#include "support/EngineTest.h"
#include "support/FakeDevice.h"

/// The whole game, wired as `tolven` wires it. For the test programs that link every layer.
class GameTest : public EngineTest {
protected:
    /// Starts as the app does, and lets the front end lead on.
    static void StartGame() { LoadFirstScene(); }

    /// Runs the Boot scene's jobs but stops before the front end, so that a test can load a scene of its own.
    void StartServices() {
        WriteContent("scenes/FrontEnd.json", R"({"objects": []})");
        StartGame();
        ASSERT_TRUE(StepUntilIn("FrontEnd"));
        RemoveContent("scenes/FrontEnd.json");
    }

    /// Until the scene is the active one and its start-up jobs have finished.
    [[nodiscard]] bool StepUntilIn(std::string_view scene, float seconds = 20) {
        return StepUntil(
            [&] { return Scenes::Active().Name() == scene && InitialisationFacade::_pInstance()->_pHasFinished(); },
            seconds);
    }

    /// Saves a picture of the game into the folder named by TOLVEN_SHOTS, and does nothing when that is not set.
    /// TOLVEN_SHOT_SIZE, such as "1024x768", sets the size of the screen.
    static void Shoot(const std::string& name) {
        if (const char* folder = std::getenv("TOLVEN_SHOTS"))
            Graphics::Capture().SavePng(std::filesystem::path(folder) / (name + ".png"));
    }

    void ProvideDevices(Engine& engine) override {
        if (!std::getenv("TOLVEN_SHOTS")) return;
        // A phone would take its size from the display.
        Engine::Get<FakeDevice>().facts.kind = "Desktop";
        WindowOptions options;
        if (const char* size = std::getenv("TOLVEN_SHOT_SIZE"))
            std::sscanf(size, "%dx%d", &options.width, &options.height);
        engine.Add<Window>(engine, options);
    }

    void Boot() override {
        Graphics::SetDrawsEveryFrame(false);
        BootLayers();
    }
};
