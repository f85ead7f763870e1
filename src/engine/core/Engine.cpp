/*
 * Builds the core modules, drives each frame through a fixed order of hooks, phases and scheduler
 * passes, and takes everything down again. The constructor registers the engine globally, then
 * adds the scheduler, world and asset library, which `RunFrame` steps around the phase events.
 * `Quit` ends the scene while the modules still exist, and the destructor calls it before removing
 * them.
 */
#include "engine/core/Engine.h"

#include "engine/content/AssetLibrary.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/core/FrameTimes.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace {

Engine* gEngine = nullptr;

}  // namespace

Engine::Engine(EngineSetup setup) : _setup(std::move(setup)) {
    if (gEngine) throw InvalidOperationError("A process has one engine at a time");
    // Set before the modules are made, so that `Current` already works in their constructors.
    gEngine = this;
    if (!_setup.clock) _setup.clock = std::make_shared<SystemClock>();
    if (!_setup.store) _setup.store = std::make_shared<KeyValueStore>();
    // Starting from the clock's present reading keeps time that passed before the engine out of
    // the first frame.
    FrameTimes::Current() = {.lastClockSeconds = _setup.clock->Seconds()};
    Random::Shared() = RandomGenerator(_setup.seed);
    Add<Scheduler>();
    Add<World>();
    Add<AssetLibrary>(_setup.contentRoots);
}

Engine::~Engine() {
    Quit();
    Get<World>().DropTemplates();
    Get<AssetLibrary>().Clear();
    Get<World>().FreeDestroyed();
    // Phase callbacks go before the services that they may point into.
    for (Event<>& phase : _phases) phase.Clear();
    for (; !_services.empty(); _services.pop_back()) {
        _services.back().instance.reset();
        _services.back().forget();
    }
    gEngine = nullptr;
}

Engine& Engine::Current() {
    if (!gEngine) throw InvalidOperationError("No engine is running");
    return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

void Engine::ThrowMissing(const std::type_info& type) {
    throw InvalidOperationError(fmt::format("The engine has no module {}", type.name()));
}

void Engine::RunFrame() {
    World& world = Get<World>();
    Scheduler& scheduler = Get<Scheduler>();
    FrameTimes& times = FrameTimes::Current();

    _setup.clock->BeginFrame();
    times.Advance(_setup.clock->Seconds());
    world.AdvanceLoads();
    Run(FramePhase::Input);
    Run(FramePhase::UiEvents);
    world.RunFirstFrameHooks();

    // Runs zero, one or several times a frame, for as long as `TakePhysicsStep` grants a step.
    while (times.TakePhysicsStep()) {
        world.RunPhysicsHooks();
        Run(FramePhase::PhysicsStep);
        scheduler.Resume(Scheduler::Pass::PhysicsStep);
    }
    Run(FramePhase::AfterPhysics);

    world.RunFrameHooks();
    scheduler.Resume(Scheduler::Pass::Frame);
    scheduler.RunTimedCalls();
    for (FramePhase phase : {FramePhase::Tweens, FramePhase::Navigation, FramePhase::Animation}) Run(phase);

    // Again, so that nothing enabled in this frame is drawn before it has set itself up.
    world.RunFirstFrameHooks();
    world.RunLateHooks();
    using enum FramePhase;
    for (FramePhase phase : {Cameras, Effects, Layout, Draw, Sound}) Run(phase);

    scheduler.Resume(Scheduler::Pass::EndOfFrame);
    Run(FramePhase::End);
    // Deferred destruction comes first, so that its objects can be freed in the same frame.
    world.DestroyDue();
    world.FreeDestroyed();
    Store().Commit();
}

void Engine::Run(FramePhase phase) {
    Log::Guard(nullptr, [&] { On(phase).Raise(); });
}

void Engine::SetPaused(bool isPaused) {
    if (isPaused == _isPaused || _isQuitting) return;
    _isPaused = isPaused;
    // The time spent in the background belongs to no frame.
    if (!isPaused) FrameTimes::Current().lastClockSeconds = _setup.clock->Seconds();
    Get<World>().SendPause(isPaused);
    Log::Guard(nullptr, [&] { _OnPause.Raise(isPaused); });
    // Committed last, so that what the pause hooks and subscribers stored is included.
    Store().Commit();
}

void Engine::Quit() {
    // The flag is set before the hooks run, so a nested call, or the destructor's after an
    // explicit quit, returns at once.
    if (std::exchange(_isQuitting, true)) return;
    Get<World>().SendQuit();
    Get<World>().DestroyEverything();
    Store().Flush();
}
