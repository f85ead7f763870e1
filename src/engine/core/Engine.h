#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"

class Clock;
class KeyValueStore;

/// The points of a frame at which the engine's modules do their work, in order. Component hooks run between them.
enum class FramePhase {
    /// Devices and finished transfers are read.
    Input,
    UiEvents,
    /// After the first-frame hooks. Once for each 50 Hz step, after the components' physics hooks.
    PhysicsStep,
    /// Once a frame, before the frame hooks.
    AfterPhysics,
    /// After the frame hooks, routines and timed calls.
    Tweens,
    Navigation,
    Animation,
    /// After the late hooks.
    Cameras,
    Effects,
    Layout,
    Draw,
    Sound,
    /// After the end-of-frame waits; before deferred destruction and the store's commit.
    End,
};

/// What the engine is handed from outside.
struct EngineSetup {
    std::shared_ptr<Clock> clock;
    std::shared_ptr<KeyValueStore> store;
    std::filesystem::path dataFolder;
    /// Searched in order.
    std::vector<std::filesystem::path> contentRoots;
    uint64_t seed = 0;
    /// Left empty, GUIDs come from the system.
    std::function<std::string()> newGuid;
};

/// Runs the frame and owns the modules. A process has one at a time.
class Engine {
public:
    explicit Engine(EngineSetup setup);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    /// Makes a module or device that lives until the engine ends: after every scene object and asset, in reverse order.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return Provide(std::make_shared<T>(std::forward<Args>(args)...));
    }

    /// Hands in a device under its interface. A module makes its own only when none was provided before its install.
    template <class T>
    T& Provide(std::shared_ptr<T> service) {
        _sService<T> = service.get();
        _services.push_back({std::move(service), [] { _sService<T> = nullptr; }});
        return *_sService<T>;
    }

    template <class T>
    static T* Find() {
        return _sService<T>;
    }

    template <class T>
    static T& Get() {
        if (!_sService<T>) ThrowMissing(typeid(T));
        return *_sService<T>;
    }

    Event<>& On(FramePhase phase) { return _phases[static_cast<size_t>(phase)]; }

    void RunFrame();

    /// The app went to the background, or came back. No frames run in between.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }
    Event<bool> _OnPause;

    /// Asks whoever runs the frames to call `Quit` after this one.
    void RequestQuit() { _isQuitRequested = true; }
    bool IsQuitRequested() const { return _isQuitRequested; }

    /// The quit hooks, then the destruction of every object, then the store's last flush. Runs once.
    void Quit();
    bool IsQuitting() const { return _isQuitting; }

    KeyValueStore& Store() const { return *_setup.store; }
    Clock& TimeSource() const { return *_setup.clock; }
    const std::filesystem::path& DataPath() const { return _setup.dataFolder; }
    const EngineSetup& Setup() const { return _setup; }

private:
    struct Service {
        std::shared_ptr<void> instance;
        void (*forget)();
    };

    [[noreturn]] static void ThrowMissing(const std::type_info& type);
    void Run(FramePhase phase);

    template <class T>
    static inline T* _sService = nullptr;

    EngineSetup _setup;
    std::vector<Service> _services;
    std::array<Event<>, static_cast<size_t>(FramePhase::End) + 1> _phases;
    bool _isPaused = false;
    bool _isQuitRequested = false;
    bool _isQuitting = false;
};
