#include "support/EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>

#include "engine/Modules.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Scenes.h"
#include "support/FakeDevice.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFramesPerSecond = 60;

bool IsError(LogKind kind) { return kind != LogKind::Info && kind != LogKind::Warning; }

std::function<std::string()> SeededGuids(uint64_t seed) {
    return [random = RandomGenerator(seed)]() mutable {
        const uint32_t first = random.Next();
        return fmt::format("{:08x}-0000-4000-8000-0000{:08x}", first, random.Next());
    };
}

}  // namespace

LogRecorder::LogRecorder() {
    Log::OnMessage().Subscribe(
        this, [this](const LogMessage& message) { _messages.emplace_back(message.kind, message.text); });
}

LogRecorder::~LogRecorder() { Log::OnMessage().Unsubscribe(this); }

bool LogRecorder::Take(LogKind kind, std::string_view text) {
    const auto matches = [&](const auto& message) {
        return message.first == kind && message.second.find(text) != text.npos;
    };
    return std::erase_if(_messages, matches) > 0;
}

bool LogRecorder::TakeError(std::string_view text) {
    return Take(LogKind::Error, text) + Take(LogKind::Assert, text) + Take(LogKind::Exception, text) > 0;
}

std::vector<std::string> LogRecorder::Errors() const {
    std::vector<std::string> errors;
    for (const auto& [kind, text] : _messages) {
        if (IsError(kind)) errors.push_back(text);
    }
    return errors;
}

void EngineTest::SetUp() {
    std::string folder = (fs::temp_directory_path() / "tolven-test-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(folder.data()));
    _folder = folder;
    fs::create_directory(DataPath());
    if (StartsByItself()) StartEngine();
}

void EngineTest::TearDown() {
    StopEngine();
    ExpectNoErrors();
    fs::remove_all(_folder);
}

void EngineTest::ExpectNoErrors() {
    EXPECT_EQ(_log.Errors(), std::vector<std::string>()) << "Errors were logged that the test did not expect.";
}

void EngineTest::StartEngine(uint64_t seed) {
    // Each launch begins an hour after the one before.
    _clock = std::make_shared<SteppedClock>(DateTime::From(2024, 5, 1, 12) + TimeSpan::FromHours(_launches));
    _engine = std::make_unique<Engine>(EngineSetup{
        .clock = _clock,
        .store = std::make_shared<KeyValueStore>(DataPath() / "save.sqlite3"),
        .dataFolder = DataPath(),
        .contentRoots = {_folder / "content", BuildPaths::Source() / "tests/content", BuildPaths::Content(),
                         BuildPaths::GeneratedContent()},
        .seed = seed,
        .newGuid = SeededGuids(seed << 16 | _launches),
    });
    const auto device = std::make_shared<FakeDevice>();
    _engine->Provide(device);
    _engine->Provide<DeviceInfo>(device);
    ProvideDevices(*_engine);
    InstallModules(*_engine);
    Boot();
}

void EngineTest::StopEngine() {
    if (_engine) _engine->Quit();
    _engine.reset();
}

void EngineTest::Launch(const std::function<void()>& body, Ending ending, uint64_t seed) {
    ASSERT_FALSE(_engine) << "A fixture that launches the app must not start by itself.";
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        Log::Guard(nullptr, [&] {
            StartEngine(seed);
            body();
            if (ending == Ending::Quit) StopEngine();
        });
        ExpectNoErrors();
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ++_launches;
    const bool wasKilled = ending == Ending::Killed && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    EXPECT_TRUE(status == 0 || wasKilled) << "Launch " << _launches << " failed with status " << status << '.';
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) _engine->RunFrame();
}

void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * kFramesPerSecond))); }

bool EngineTest::StepUntil(const std::function<bool()>& condition, float seconds) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame >= seconds * kFramesPerSecond) return false;
        Step();
    }
    return true;
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    const fs::path file = _folder / "content" / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    if (_engine) Content::UnloadUnused();
}

void EngineTest::RemoveContent(const std::string& path) {
    fs::remove(_folder / "content" / path);
    Content::UnloadUnused();
}

SceneObject& EngineTest::Spawn(std::string_view json) {
    static int count = 0;
    const std::string path = fmt::format("templates/Spawned{}", ++count);
    WriteContent(path + ".json", json);
    return Instantiate(Content::Load<SceneObject>(path));
}

void EngineTest::LoadScene(std::string_view objectsJson, const std::string& name) {
    WriteContent("scenes/" + name + ".json", fmt::format("{{\"objects\": {}}}", objectsJson));
    Scenes::Load(name);
}
