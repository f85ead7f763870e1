/*
 * Runs the tolven program in child processes and judges it from outside, by exit status, printed
 * output and the files it leaves behind. Start forks and launches a run, Finish waits for it and
 * collects the result, and Run does both. The runs of one test share a data folder and an output
 * file, so each has to be finished before the next starts. The signal and settings tests clear old
 * files between their rounds.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Bitmap.h"
#include "support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// Runs the real program.
class CommandLineTest : public EngineTest {
protected:
    struct Result {
        int status;
        std::string output;
    };

    pid_t Start(std::vector<std::string> arguments, const char* videoDriver = "offscreen") {
        const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("tolven");
        // A caller's own --data-dir wins, which the empty one among the bad options depends on;
        // every other run gets the test's folder.
        if (std::ranges::count(arguments, "--data-dir") == 0)
            arguments.insert(arguments.begin(), {"--data-dir", DataPath()});
        arguments.insert(arguments.begin(), program);
        // These pointers reach into the strings of arguments, so nothing may be inserted there
        // from here on.
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        const pid_t child = fork();
        if (child != 0) return child;
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        // Whatever falls back to the user's own folder stays beside the test's.
        setenv("XDG_DATA_HOME", Beside("home").c_str(), 1);
        // Opening with "w" empties the file, so Finish reads this run alone. Standard error then
        // shares the same open file, which puts both streams under the one-line and no-output
        // checks.
        if (std::freopen(OutputPath().c_str(), "w", stdout)) dup2(STDOUT_FILENO, STDERR_FILENO);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit ends the copied test process without running its
        // exit handlers, and 127 matches no status expected here.
        _exit(127);
    }

    Result Finish(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        // A child killed by a signal gives -1, which no exit code can equal.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Content::ReadFile(OutputPath())};
    }

    Result Run(std::vector<std::string> arguments) { return Finish(Start(std::move(arguments))); }
    // Gives a sibling of the data folder: beside /a/data, "home" is /a/home. Removing the data
    // folder therefore leaves these files alone.
    fs::path Beside(const char* name) const { return DataPath().replace_filename(name); }
    fs::path OutputPath() const { return Beside("output.txt"); }

private:
    bool StartsByItself() const override { return false; }
};

TEST_F(CommandLineTest, ABadOptionGetsOneLineAndStatus2) {
    const std::vector<std::vector<std::string>> cases = {{"--fly"},         {"--size", "wide"},
                                                         {"--size", "1x1"}, {"--frames", "0"},
                                                         {"--seed", "-1"},  {"--content-dir", "/nowhere"},
                                                         {"--frames"},      {"--data-dir", "", "--frames", "1"}};
    for (const auto& arguments : cases) {
        const Result result = Run(arguments);
        EXPECT_EQ(result.status, 2) << arguments[0];
        EXPECT_EQ(std::ranges::count(result.output, '\n'), 1) << result.output;
        EXPECT_THAT(result.output, HasSubstr(arguments[0]));
    }
    EXPECT_EQ(Run({"--help"}).status, 0);
    EXPECT_THAT(Run({"--version"}).output, testing::StartsWith("Tolven "));
}

TEST_F(CommandLineTest, ARunOfSomeFramesDrawsAndQuitsWithoutAWord) {
    const Result result = Run({"--frames", "120", "--size", "320x200", "--screenshot", Beside("last.png")});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, "");
    const std::string png = Content::ReadFile(Beside("last.png"));
    EXPECT_EQ(Bitmap::Decode({reinterpret_cast<const uint8_t*>(png.data()), png.size()}).width, 320);
    // This has to be asked before the --debug run below, which writes the log into the same
    // folder.
    EXPECT_FALSE(fs::exists(DataPath() / "GameLog.txt"));

    EXPECT_EQ(Run({"--debug", "--frames", "120", "--size", "320x200"}).output, "");
    EXPECT_THAT(Content::ReadFile(DataPath() / "GameLog.txt"),
                testing::EndsWith("\r\n\r\nExternal Message Handler destroyed [OnQuit]\r\n\r\n"));
}

TEST_F(CommandLineTest, AnInterruptOrATerminationSignalIsANormalQuit) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A save left by the first signal's run would end the wait below before the second game
        // had made its own.
        fs::remove_all(DataPath());
        const pid_t game = Start({"--size", "320x200"});
        while (!fs::exists(DataPath() / "save.sqlite3") && waitpid(game, nullptr, WNOHANG) == 0) usleep(10'000);
        kill(game, signal);
        EXPECT_EQ(Finish(game).status, 0) << signal;
        EXPECT_TRUE(KeyValueStore(DataPath() / "save.sqlite3").HasKey("AOCE_ACT")) << signal;
    }
}

TEST_F(CommandLineTest, WhatKeepsTheGameFromStartingGetsAClearLineAndStatus1) {
    const auto expectRefusal = [](const Result& result, const char* words) {
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.output, HasSubstr(words));
    };
    expectRefusal(Finish(Start({"--frames", "1"}, "dummy")), "OpenGL ES 3");

    fs::copy(BuildPaths::Content(), Beside("broken"), fs::copy_options::recursive);
    std::ofstream(Beside("broken") / "scenes/FrontEnd.json")
        << R"({"objects": [{"name": "Router", "components": {"Camera": {"_zoom": 2}}}]})";
    for (const char* mode : {"--check-content", "--frames=600"}) {
        expectRefusal(Run({"--content-dir", Beside("broken"), "--size", "320x200", mode}),
                      "scenes/FrontEnd.json: /Router: Camera: _zoom");
    }

    // Holds the data folder from the test process until the scope ends. It comes last because the
    // runs above use the same folder and would be refused for this reason instead.
    const DataFolder firstCopy(DataPath());
    expectRefusal(Run({"--frames", "1"}), "already running");
}

TEST_F(CommandLineTest, ABadSettingsFileStillLetsTheCheckNameEveryOtherFile) {
    const std::vector<std::pair<std::string, std::string>> settings{
        {"settings/Physics.json", R"({"gravity": [0, "down", 0]})"}, {"settings/Layers.json", "{"}};
    for (const auto& [file, text] : settings) {
        // Each round needs a fresh copy: fs::copy fails on files that already exist, and the
        // previous round's bad settings file would spoil the count.
        fs::remove_all(Beside("broken"));
        fs::copy(BuildPaths::Content(), Beside("broken"), fs::copy_options::recursive);
        std::ofstream(Beside("broken") / file) << text;
        std::ofstream(Beside("broken") / "models/Broken.json") << "[1,]";
        std::ofstream(Beside("broken") / "sounds/Broken.json") << R"({"seconds": 1, "layers": [{"wave": "buzz"}]})";
        const Result result = Run({"--content-dir", Beside("broken"), "--check-content"});
        EXPECT_EQ(result.status, 1) << file;
        for (const std::string& words : {file + ": ", std::string("models/Broken.json: parse error"),
                                         std::string("sounds/Broken.json: layer 1: wave")}) {
            EXPECT_THAT(result.output, HasSubstr("error: " + words)) << result.output;
        }
        // One mistake each for the settings file, the model and the sound makes 3, so nothing else
        // in the copy may be reported.
        EXPECT_THAT(result.output, HasSubstr("The content has 3 mistakes.")) << result.output;
    }
}

TEST_F(CommandLineTest, TheShippedContentHasNoMistake) {
    const Result result = Run({"--check-content"});
    EXPECT_EQ(result.status, 0) << result.output;
}

}  // namespace
