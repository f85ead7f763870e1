#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/NewerFields.h"
#include "support/StoreRows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kKeptKeys[] = {"SK_PsSd", "FcCfMs", "sfv_0", "sfm_1", "vibrate"};
/// About as many frames as the game takes to start, on its own clock.
constexpr int kFramesOfStart = 60;

/// Kills the shipped program while it quits, again and again, on one data folder.
class QuitKillSoak : public EngineTest {
protected:
    static bool IsLong() { return std::getenv("TOLVEN_SOAK") != nullptr; }

    fs::path StorePath() const { return DataPath() / "save.sqlite3"; }

    /// A player who has chosen a look, done the tutorial and set the sound, saved by a newer version.
    void Seed() const {
        KeyValueStore store(StorePath());
        const Json session = {{"_playerInfo", {{"_character", 3}, {"_xp", 40}}}, {"_baseLevel", 2}};
        store.SetString("SK_PsSd", NewerFields::AddTo(session).dump());
        store.SetString("FcCfMs", R"({"_completedModules":[0,1,2,3,4]})");
        store.SetFloat("sfv_0", 0.5f);
        store.SetInt("sfm_1", 1);
        store.SetInt("vibrate", 0);
    }

    /// How a launch that was asked to quit ended.
    struct Ending {
        Clock::duration quitting;
        /// False when the request came before the game listened for it, and so ended the program at once.
        bool hasQuitByItself = false;
    };

    /// Where a launch writes what it prints, for a failure to show.
    fs::path OutputPath() const { return DataPath().parent_path() / "game-output.txt"; }

    /// Starts the shipped program on the data folder, with these options besides.
    pid_t Launch(std::vector<std::string> options) const {
        const std::string output = OutputPath();
        const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("tolven");
        options.insert(options.begin(), {program, "--data-dir", DataPath(), "--size", "320x200"});
        std::vector<char*> arguments;
        for (std::string& option : options) arguments.push_back(option.data());
        arguments.push_back(nullptr);
        const pid_t game = fork();
        if (game == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            if (!std::freopen(output.c_str(), "w", stdout)) _exit(127);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            execv(program.c_str(), arguments.data());
            _exit(127);
        }
        return game;
    }

    /// Lets the game play this many frames of its own clock, which is blind to the load on the machine, and quit by
    /// itself. Gives the records it leaves.
    std::map<std::string, std::string> PlayAndQuit(int frames) const {
        int status = 0;
        waitpid(Launch({"--frames", std::to_string(frames)}), &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS)
            << "status " << status << " after " << frames << " frames, printing:\n"
            << Content::ReadFile(OutputPath());
        return KeptRecords();
    }

    /// Lets the game start, asks it to quit, and kills it after `quitting` unless it is done by then.
    Ending QuitAndKill(std::optional<Clock::duration> quitting) const {
        const pid_t game = Launch({});
        std::this_thread::sleep_for(_playing);
        kill(game, SIGTERM);
        const Clock::time_point asked = Clock::now();
        if (quitting) {
            std::this_thread::sleep_for(*quitting);
            kill(game, SIGKILL);
        }
        int status = 0;
        waitpid(game, &status, 0);
        return {Clock::now() - asked, WIFEXITED(status)};
    }

    std::map<std::string, std::string> KeptRecords() const {
        KeyValueStore store(StorePath());
        std::map<std::string, std::string> records;
        for (const char* key : kKeptKeys) records[key] = store.GetString(key, "(absent)");
        return records;
    }

    /// How long the game plays before it is asked to quit. It may still be starting then, on a busy machine.
    Clock::duration _playing = std::chrono::milliseconds(500);

private:
    bool StartsByItself() const override { return false; }
};

TEST_F(QuitKillSoak, AKillAtAnyMomentOfTheQuitLosesNoRecord) {
    fs::create_directories(DataPath());
    Seed();
    // The records to expect are those of a start that is over: a quit asked for sooner may store the session as it
    // was read, before the game has given the player a magazine, and that is no loss. A start is over once playing
    // twice as long changes no record.
    auto records = PlayAndQuit(kFramesOfStart);
    for (int frames = 2 * kFramesOfStart;; frames *= 2) {
        auto longer = PlayAndQuit(frames);
        if (longer == records) break;
        ASSERT_LT(frames, 8 * kFramesOfStart) << "The records still change after " << frames << " frames";
        records = std::move(longer);
    }
    // Written again by the game, which kept what a newer version put in it.
    ASSERT_THAT(records.at("SK_PsSd"), testing::HasSubstr("_homebaseSurvivorInfo"));
    ASSERT_THAT(NewerFields::Find(Json::parse(records.at("SK_PsSd"))), testing::Contains("/ after nothing"));

    // The first quit is let finish: it gives how long a quit takes.
    Ending first = QuitAndKill(std::nullopt);
    for (int attempt = 0; attempt < 5 && !first.hasQuitByItself; ++attempt) {
        _playing *= 2;
        first = QuitAndKill(std::nullopt);
    }
    ASSERT_TRUE(first.hasQuitByItself) << "The game never heard the request to quit";
    EXPECT_EQ(KeptRecords(), records) << "after a quit that was let finish";
    const Clock::duration quit = first.quitting;

    RandomGenerator random(7);
    const int rounds = IsLong() ? 200 : 4;
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        const auto delay = std::chrono::duration_cast<Clock::duration>(quit * random.Range(0.f, 1.2f));
        QuitAndKill(delay);
        ASSERT_EQ(StoreRows::IntegrityOf(StorePath()), "ok") << "round " << round;
        EXPECT_EQ(KeptRecords(), records) << "round " << round;
        EXPECT_FALSE(KeyValueStore(StorePath()).HasKey("SK_PsSd_Unreadable")) << "round " << round;
    }
    fmt::print("{} kills in quits of {} ms, after {} ms of play\n", rounds,
               std::chrono::duration_cast<std::chrono::milliseconds>(quit).count(),
               std::chrono::duration_cast<std::chrono::milliseconds>(_playing).count());
}

}  // namespace
