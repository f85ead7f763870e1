#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <optional>
#include <thread>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "support/EngineTest.h"
#include "support/NewerFields.h"
#include "support/StoreRows.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kKeptKeys[] = {"SK_PsSd", "FcCfMs", "sfv_0", "sfm_1", "vibrate"};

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

    /// Lets the game start, asks it to quit, and kills it after `quitting` unless it is done by then. Gives how long
    /// the quit took.
    Clock::duration QuitAndKill(std::optional<Clock::duration> quitting) const {
        const std::string program = fs::read_symlink("/proc/self/exe").replace_filename("tolven");
        const std::string folder = DataPath();
        const pid_t game = fork();
        if (game == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("ALSOFT_DRIVERS", "null", 1);
            if (!std::freopen("/dev/null", "w", stdout)) _exit(127);
            dup2(STDOUT_FILENO, STDERR_FILENO);
            execl(program.c_str(), program.c_str(), "--data-dir", folder.c_str(), "--size", "320x200", nullptr);
            _exit(127);
        }
        std::this_thread::sleep_for(_playing);
        kill(game, SIGTERM);
        const Clock::time_point asked = Clock::now();
        if (quitting) {
            std::this_thread::sleep_for(*quitting);
            kill(game, SIGKILL);
        }
        waitpid(game, nullptr, 0);
        return Clock::now() - asked;
    }

    std::map<std::string, std::string> KeptRecords() const {
        KeyValueStore store(StorePath());
        std::map<std::string, std::string> records;
        for (const char* key : kKeptKeys) records[key] = store.GetString(key, "(absent)");
        return records;
    }

    /// How long the game plays before it is asked to quit: long enough to have started.
    Clock::duration _playing = std::chrono::milliseconds(500);

private:
    bool StartsByItself() const override { return false; }
};

TEST_F(QuitKillSoak, AKillAtAnyMomentOfTheQuitLosesNoRecord) {
    fs::create_directories(DataPath());
    Seed();
    // The first quit is let finish: it gives the records to expect, and how long a quit takes.
    Clock::duration quit = QuitAndKill(std::nullopt);
    for (int attempt = 0; attempt < 5 && KeptRecords().at("SK_PsSd").find("_homebaseSurvivorInfo") == std::string::npos;
         ++attempt) {
        _playing *= 2;
        quit = QuitAndKill(std::nullopt);
    }
    const auto records = KeptRecords();
    // Written again by the game, which kept what a newer version put in it.
    ASSERT_THAT(records.at("SK_PsSd"), testing::HasSubstr("_homebaseSurvivorInfo"));
    ASSERT_THAT(NewerFields::Find(Json::parse(records.at("SK_PsSd"))), testing::Contains("/ after nothing"));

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
