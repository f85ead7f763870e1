#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

/// Collects what is logged while it lives.
class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();

    /// Whether a message of this kind holding `text` was logged. Such messages count as expected from then on.
    bool Take(LogKind kind, std::string_view text);
    /// The same for errors, failed assertions and exceptions.
    bool TakeError(std::string_view text);
    /// Those that nothing has taken.
    std::vector<std::string> Errors() const;
    void Clear() { _messages.clear(); }

private:
    std::vector<std::pair<LogKind, std::string>> _messages;
};

/// The real engine with no window, on a stepped clock and a fixed seed, with the game's content and a data folder of
/// its own. An error that the test does not take from `_log` fails it.
class EngineTest : public testing::Test {
protected:
    /// Starts the engine, unless `StartsByItself` says no.
    void SetUp() override;
    void TearDown() override;
    virtual bool StartsByItself() const { return true; }
    /// Provides devices, before the modules are installed.
    virtual void ProvideDevices(Engine&) {}
    /// Registers types and boots the layers under test, after them.
    virtual void Boot() {}

    void StartEngine(uint64_t seed = 1);
    /// Quits normally.
    void StopEngine();

    /// Runs `body` in a process of its own, on a new engine over the same data folder, as one launch of the app. For
    /// fixtures that do not start by themselves. `Ending::Killed` leaves without the quit hooks or a flush.
    enum class Ending { Quit, Killed };
    void Launch(const std::function<void()>& body, Ending ending = Ending::Quit, uint64_t seed = 1);

    void Step(int frames = 1);
    void StepSeconds(float seconds);
    /// False when the condition did not come true in time.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Writes a file, such as "scenes/Arena.json", into a content root that is searched before the game's.
    void WriteContent(const std::string& path, std::string_view text);
    void RemoveContent(const std::string& path);
    /// Builds an object from JSON in the form of a template, in the active scene.
    SceneObject& Spawn(std::string_view json);
    /// Loads a scene from a JSON list of objects, in place of the loaded ones.
    void LoadScene(std::string_view objectsJson, const std::string& name = "Test");

    template <class T>
    T& Make(std::string name = "Object") {
        return SceneObject::Create(std::move(name)).AddComponent<T>();
    }

    std::filesystem::path DataPath() const { return _folder / "data"; }

    LogRecorder _log;
    std::shared_ptr<SteppedClock> _clock;
    std::unique_ptr<Engine> _engine;

private:
    void ExpectNoErrors();

    std::filesystem::path _folder;
    int _launches = 0;
};
