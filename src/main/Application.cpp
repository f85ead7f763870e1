/*
 * Runs the program in one of two ways. The game run builds an engine with a data folder, a store
 * and a window, boots the layers, loads the first scene and turns frames until a signal, a quit
 * request or the frame limit ends the loop. The content check builds a barer engine from the same
 * basic setup and prints what CheckContent finds. Both give their result as an exit status.
 */
#include "main/Application.h"

#include <csignal>
#include <cstdlib>
#include <random>

#include "debug/DebugTools.h"
#include "engine/Modules.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "main/Boot.h"
#include "main/check/ContentCheck.h"

namespace {

// A signal handler may do little more than set a flag of this type, so the frame loop does the
// actual quitting.
volatile std::sig_atomic_t gIsSignalled = 0;

void QuitOnSignals() {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { gIsSignalled = 1; });
}

EngineSetup SetupFor(const Options& options) {
    EngineSetup setup;
    setup.contentRoots = {options.contentDir, BuildPaths::GeneratedContent()};
    // A seed of 0 counts as given, as the test is for presence and not for value.
    setup.seed = options.seed ? *options.seed : std::random_device()();
    if (options.frames) setup.clock = std::make_shared<SteppedClock>(SystemClock().UtcDate());
    return setup;
}

void RunFrames(Engine& engine, Window& window, const Options& options) {
    // Without a limit, `frames` is empty and equals no count, so the last test always holds.
    while (!gIsSignalled && !engine.IsQuitRequested() && Time::FrameCount() != options.frames) {
        engine.IsPaused() ? window.WaitForEvents() : engine.RunFrame();
    }
}

}  // namespace

int RunGame(const Options& options) {
    QuitOnSignals();
    const DataFolder folder(options.dataDir.empty() ? DataFolder::Default() : options.dataDir);
    EngineSetup setup = SetupFor(options);
    setup.dataFolder = folder.Path();
    setup.store = std::make_shared<KeyValueStore>(folder.StorePath());

    Engine engine(std::move(setup));
    // A run with a frame limit does not wait for the display between frames.
    auto& window = engine.Add<Window>(engine, WindowOptions{.width = options.width,
                                                            .height = options.height,
                                                            .isFullscreen = options.isFullscreen,
                                                            .waitsForVBlank = !options.frames});
    if (auto speakers = AudioDevice::OpenSpeakers()) engine.Provide(std::move(speakers));
    InstallModules(engine);
    BootLayers();
    if (options.hasDebugTools) StartDebugTools();

    // Without its scene the game has no way on. The mistake has been logged by then.
    int status = EXIT_SUCCESS;
    // Subscribed before the load, or a failure during LoadFirstScene itself would go unheard.
    Scenes::OnLoadFailed().Subscribe([&] {
        status = EXIT_FAILURE;
        engine.RequestQuit();
    });
    LoadFirstScene();
    RunFrames(engine, window, options);
    if (!options.screenshot.empty()) Graphics::Capture().SavePng(options.screenshot);
    engine.Quit();
    return status;
}

int RunContentCheck(const Options& options) {
    Engine engine(SetupFor(options));
    const std::vector<std::string> mistakes = CheckContent([&] { InstallModules(engine); });
    for (const std::string& mistake : mistakes) Log::Write(LogKind::Error, mistake);
    fmt::print("The content has {} {}.\n", mistakes.size(), mistakes.size() == 1 ? "mistake" : "mistakes");
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
