#include <sys/mman.h>

#include <csignal>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "game/characters/player/Player.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "play/soak/Ledger.h"
#include "play/soak/SoakTest.h"
#include "play/soak/StoredRecords.h"
#include "support/FullDisk.h"

namespace {

constexpr int kMostLaunches = 1000;
/// About a minute: long enough to pass an objective as often as not.
constexpr int kLongestShortLife = 4000;

/// What the launches of one play-through tell one another, in memory that outlives them.
struct Legacy {
    /// The least and the most that the next launch may find.
    Ledger promised, seen;
    std::array<bool, 3> isWon{};
    bool isOver = false;
};

/// Within about the next three milliseconds, at whatever instruction the process has reached by then.
void ArmKill(RandomGenerator& random) {
    sigevent kill{};
    kill.sigev_notify = SIGEV_SIGNAL;
    kill.sigev_signo = SIGKILL;
    timer_t timer;
    timer_create(CLOCK_MONOTONIC, &kill, &timer);
    const itimerspec delay{.it_value{.tv_nsec = static_cast<long>(std::pow(10.f, random.Range(4.f, 6.5f)))}};
    timer_settime(timer, 0, &delay, nullptr);
}

class KillSoak : public SoakTest {
protected:
    /// Gives the number of kills. Every launch after `shortLives` of them is killed in the middle of saving a success.
    int PlayThrough(const Agenda& agenda, int shortLives, uint64_t seed) {
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directory(DataPath());
        _legacy = {};
        _records = {};
        int kills = -1;
        while (!_legacy.isOver && !HasFailure() && ++kills < kMostLaunches) {
            _random = RandomGenerator(++seed);
            const bool isShort = kills % (shortLives + 1) != shortLives;
            Launch([&] { Live(agenda, isShort ? _random.Range(0, kLongestShortLife) : -1); }, Ending::Killed, seed);
            EXPECT_TRUE(_records.AreSound(DataPath() / "save.sqlite3")) << "After kill " << kills + 1;
        }
        EXPECT_TRUE(_legacy.isOver);
        return kills;
    }

private:
    /// Without a number of frames it lasts until an objective is done or an upgrade is bought.
    void Live(const Agenda& whole, int frames) {
        Agenda agenda = whole;
        std::erase_if(agenda.outings, [&](const auto& outing) { return _legacy.isWon[IndexOf(whole, outing.scene)]; });
        MissionController::_OnObjectiveComplete.Subscribe([&](const auto&) { OnSuccess(frames < 0); });
        MissionController::_OnMissionComplete.Subscribe([&] {
            const size_t mission = IndexOf(whole, Scenes::Active().Name());
            if (mission < whole.outings.size()) _legacy.isWon[mission] = true;
        });
        // A record is logged as it is written, and so before it can reach the disk.
        Log::OnMessage().Subscribe([&](const LogMessage& message) {
            if (_hasCheckedLedger && message.text.find("Save") != message.text.npos) BeforeStoring(frames < 0);
        });

        Bot bot(agenda);
        ASSERT_TRUE(Play(bot, [&] {
            if (frames >= 0 && _frame++ == frames) ArmKill(_random);
            AfterFrame();
            return bot.IsDone() || HasFailure();
        }));
        _legacy.isOver = !HasFailure();
    }

    static size_t IndexOf(const Agenda& agenda, std::string_view scene) {
        return std::ranges::find(agenda.outings, scene, &Agenda::Outing::scene) - agenda.outings.begin();
    }

    /// Half the fatal successes die while they are being stored, and the rest just after: a slow build would otherwise
    /// lose nearly every one of them, and never reach the end.
    void OnSuccess(bool isFatal) {
        _hasSucceeded = true;
        if (!isFatal || !_hasCheckedLedger) return;
        if (_random.Range(0, 2) == 0)
            ArmKill(_random);
        else
            _isKilledOnceStored = true;
    }

    void BeforeStoring(bool isSuccessFatal) {
        const Ledger now = Ledger::OfRunningGame();
        const bool isUpgrade = now.upgrades > _legacy.seen.upgrades;
        _legacy.seen = Ledger::Most(_legacy.seen, now);
        if (isUpgrade || PlayerSession::TryGetPlayerHealth() <= 0)
            _legacy.promised = Ledger::Least(_legacy.promised, now);
        if (isUpgrade) OnSuccess(isSuccessFatal);
    }

    void AfterFrame() {
        if (_isKilledOnceStored) raise(SIGKILL);
        if (!_hasCheckedLedger && !Scenes::FindComponent<Player>()) return;
        const Ledger now = Ledger::OfRunningGame();
        if (!std::exchange(_hasCheckedLedger, true)) {
            ASSERT_TRUE(now.IsBetween(_legacy.promised, _legacy.seen)) << "In " << Scenes::Active().Name();
            _legacy.promised = _legacy.seen = now;
        }
        _legacy.seen = Ledger::Most(_legacy.seen, now);
        if (std::exchange(_hasSucceeded, false) || IsIn("HomeBase")) _legacy.promised = now;
    }

    Legacy& _legacy =
        *new (mmap(nullptr, sizeof(Legacy), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) Legacy;
    RandomGenerator _random;
    /// Checked between the launches.
    StoredRecords _records;
    int _frame = 0;
    bool _hasSucceeded = false;
    bool _hasCheckedLedger = false;
    bool _isKilledOnceStored = false;
};

TEST_F(KillSoak, NothingEarnedIsLostOrGrantedTwice) {
    if (!IsLong()) {
        PlayThrough({.outings = {{"MissionYard"}}, .buysUpgrades = true}, 0, 0);
        return;
    }
    for (int kills = 0; kills < 200 && !HasFailure();) {
        kills += PlayThrough(WholeGame(), 6, kills);
        fmt::print("{} kills\n", kills);
    }
}

using DiskSoak = SoakTest;

TEST_F(DiskSoak, AFullDiskIsReportedAndLeavesTheLastGoodSave) {
    const Agenda agenda{.outings = {{"MissionYard"}}};
    const auto begin = [&] {
        SkipTutorial();
        ASSERT_TRUE(Play(agenda, [&] { return IsIn("MissionYard") && !Stored("McMpSk").is_null(); }));
        const FullDisk full;
        bool isReported = false;
        ASSERT_TRUE(Play(agenda, [&] {
            isReported |= _log.TakeError("Cannot save");
            return IsLong() ? IsIn("HomeBase") : isReported;
        }));
        EXPECT_TRUE(isReported);
    };
    Launch(begin, Ending::Killed);
    Launch([&] {
        ASSERT_TRUE(StepUntilIn("MissionYard"));
        EXPECT_EQ(MissionController::GetZombiePhase(), eZombiePhase::ONE);
        EXPECT_TRUE(FindsAWayOn());
    });
}

}  // namespace
