/*
 * Checks when a ZombieSpawner raises its waves, what it counts as a kill and how its state is
 * stored and loaded. Most tests build a spawner behind the player with EnterWithSpawner, move the
 * player onto its trigger and then count the zombies on its list as time passes. Zombies leave
 * that list when they die or return to their pool, so it shows who is still there and not the
 * total raised. A spawner with the id "wave" also drives the first objective of the arena's
 * mission.
 */
#include "game/characters/zombies/ZombieSpawner.h"

#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/ZombieArena.h"
#include "savedata/SaveDataFacade.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;

// This lies 20 behind the player's starting point, so no wave begins before a test moves the
// player here.
constexpr Vector3 kTrigger{0, 0, -20};

class ZombieSpawnerTest : public ZombieArena {
protected:
    /// A spawner around `kTrigger` with these fields. "./Near" and "./Far" lie 25 and 70 beyond it.
    void EnterWithSpawner(std::string_view fields) {
        // Doubled braces stand for single ones in the result, and the fields land inside the
        // ZombieSpawner component. The child "Flag" starts inactive, so that an event of the
        // spawner can show that it fired by activating it.
        Enter(fmt::format(R"({{"template": "templates/zombies/Spawner", "position": [0, 0, -20],
            "components": {{"ZombieSpawner": {{{}}}}},
            "children": [{{"name": "Near", "position": [0, 0, 25]}}, {{"name": "Far", "position": [0, 0, 70]}},
                         {{"name": "Flag", "active": false}}]}},)",
                          fields));
    }

    static ZombieSpawner& Spawner() { return *Scenes::FindComponent<ZombieSpawner>(); }
    static size_t SpawnedCount() { return Spawner()._pSpawnedZombies().size(); }
    static bool IsFlagUp() { return Spawner().Object().FindChild("Flag")->IsActiveSelf(); }
    // The first step of the mission changes the phase to TWO when it is done. This tells nothing
    // in a test that sets the phase itself.
    static bool IsObjectiveDone() { return MissionController::GetZombiePhase() == eZombiePhase::TWO; }
};

TEST_F(ZombieSpawnerTest, WavesFollowTheirDelaysAndIntervalsOnceThePlayerArrives) {
    EnterWithSpawner(R"("_onComplete": [{"target": "./Flag", "method": "SetActive", "argument": true}], "_spawnWaves": [
        {"_zombieType": "BASIC", "_amount": 3, "_interval": 1, "_startDelay": 2, "_spawnPoints": ["./Far"]},
        {"_zombieType": "TANK", "_amount": 2, "_interval": 1, "_startDelay": 2, "_spawnPoints": ["./Far"]}])");
    // Three seconds are more than the first wave's delay of 2, so a delay that ran without the
    // player would show here.
    StepSeconds(3);
    EXPECT_EQ(SpawnedCount(), 0u);

    MovePlayerTo(kTrigger);
    const float start = Time::Now();
    std::vector<float> times;
    ASSERT_TRUE(StepUntil([&] {
        // At most one time is noted per frame, which is enough as the zombies of a wave come a
        // second apart.
        if (SpawnedCount() > times.size()) times.push_back(Time::Now() - start);
        return IsFlagUp();
    }));
    // The first wave waits 2 seconds and raises at 2, 3 and 4. Its last interval ends at 5, the
    // second delay at 7, so the tanks come at 7 and 8, and the spawner completes at 9, after one
    // more interval.
    EXPECT_THAT(times, Pointwise(FloatNear(0.2f), {2.f, 3.f, 4.f, 7.f, 8.f}));
    EXPECT_NEAR(Time::Now() - start, 9, 0.2f);
    EXPECT_EQ(Spawner()._pSpawnedZombies().back()->_pZombieType(), eZombieType::TANK);

    StepSeconds(4);
    EXPECT_EQ(SpawnedCount(), 5u);
}

TEST_F(ZombieSpawnerTest, ItWaitsForItsPhaseInWhichZombiesHaveRedEyes) {
    EnterWithSpawner(R"("_zombiePhase": "TWO", "_spawnWaves": [{"_amount": 1, "_spawnPoints": ["./Near"]}])");
    MovePlayerTo(kTrigger);
    // This one is raised before the phase changes and must keep its ordinary eyes afterwards.
    const Zombie& earlier = Raise(ObjectPool::ePoolType::ZOMBIE_BASIC, {});
    StepSeconds(1);
    EXPECT_EQ(SpawnedCount(), 0u);

    MissionController::SetZombiePhase(eZombiePhase::TWO);
    StepSeconds(0.2f);
    ASSERT_EQ(SpawnedCount(), 1u);
    EXPECT_TRUE(Spawner()._pSpawnedZombies()[0]->Object().FindDescendant("RedEyes")->IsActiveSelf());
    EXPECT_FALSE(earlier.Object().FindDescendant("RedEyes")->IsActiveSelf());
}

TEST_F(ZombieSpawnerTest, KillingTheWaveCompletesItsObjective) {
    EnterWithSpawner(R"("_id": "wave", "_spawnWaves": [{"_amount": 2, "_spawnPoints": ["./Near"]}],
        "_onAllZombiesKilled": [{"target": "./Flag", "method": "SetActive", "argument": true}])");
    MovePlayerTo(kTrigger);
    StepSeconds(1);
    // A dead zombie leaves the list at once, so index 0 names a different zombie in the second
    // call.
    Kill(*Spawner()._pSpawnedZombies()[0]);
    EXPECT_FALSE(IsFlagUp() || IsObjectiveDone());
    Kill(*Spawner()._pSpawnedZombies()[0]);
    EXPECT_TRUE(IsFlagUp() && IsObjectiveDone());
    EXPECT_EQ(Spawner()._pNumKilled(), 2);
}

// The parameter is how many seconds after the player's arrival the zombie leaves.
class ZombieLeavingTest : public ZombieSpawnerTest, public testing::WithParamInterface<float> {};

TEST_P(ZombieLeavingTest, AZombieThatLeavesAliveIsNoKillAndBlocksNoObjective) {
    EnterWithSpawner(R"("_id": "wave", "_spawnWaves": [{"_amount": 1, "_interval": 2, "_spawnPoints": ["./Near"]}])");
    MovePlayerTo(kTrigger);
    StepSeconds(GetParam());
    Spawner()._pSpawnedZombies().at(0)->ReturnToPool();
    // Even in the earlier case 3 seconds have then passed, which is beyond the interval of 2 after
    // which the spawner finishes.
    StepSeconds(2);
    EXPECT_EQ(Spawner()._pNumKilled(), 0);
    EXPECT_TRUE(IsObjectiveDone());
}

// The only zombie comes at once and its interval lasts 2 seconds, so at 1 second the spawner is
// still busy and at 3 it has finished.
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheSpawnerFinishes, ZombieLeavingTest, testing::Values(1.f, 3.f));

TEST_F(ZombieSpawnerTest, TheOldestZombieMakesRoomAtTheLimit) {
    EnterWithSpawner(R"("_spawnWaves": [{"_zombieType": "TANK", "_amount": 1, "_spawnPoints": ["./Far"]},
                                        {"_amount": 120, "_spawnPoints": ["./Near", "./Far"]}])");
    MovePlayerTo(kTrigger);
    // The limit has to hold after every single frame, not just at the end.
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        ASSERT_LE(std::ssize(Zombie::_pAllZombies()), GlobalDefines::MAX_ZOMBIES);
    }
    // The waves ask for 121 zombies and 100 remain, and those that made room are not kills. The
    // tank came first, so a basic zombie at the front shows that the oldest one left.
    EXPECT_EQ(SpawnedCount(), 100u);
    EXPECT_EQ(Spawner()._pNumKilled(), 0);
    EXPECT_EQ(Zombie::_pAllZombies().front()->_pZombieType(), eZombieType::BASIC);
}

TEST_F(ZombieSpawnerTest, ACyclicSpawnerRestsWhileThePlayerIsFarAway) {
    EnterWithSpawner(
        R"("_isCyclic": true, "_spawnWaves": [{"_amount": 1, "_interval": 1, "_spawnPoints": ["./Far"]}])");
    EXPECT_EQ(Spawner()._pTotalToSpawn(), -1);
    MovePlayerTo(kTrigger);
    // Zombies come at 0, 1 and 2 seconds, which makes three.
    StepSeconds(2.5f);
    EXPECT_EQ(SpawnedCount(), 3u);
    // The player is now 51 from the spawner, and at z 29 it is 49 away, so the distance at which
    // it rests lies between the two. The next zombie comes soon after the return, without a fresh
    // interval.
    MovePlayerTo({0, 0, 31});
    StepSeconds(3);
    EXPECT_EQ(SpawnedCount(), 3u);
    MovePlayerTo({0, 0, 29});
    StepSeconds(0.2f);
    EXPECT_EQ(SpawnedCount(), 4u);
}

TEST_F(ZombieSpawnerTest, AStoredFlagRestartsItEvenWithoutATrigger) {
    Enter(R"({"position": [12.7, 0.2, -45.9], "components": {"ZombieSpawner": {
        "_isCyclic": true, "_spawnWaves": [{"_amount": 1, "_interval": 1, "_spawnPoints": ["."]}]}}},)");
    // The key joins the scene's name and the spawner's coordinates with their fractions cut off:
    // 12.7, 0.2 and -45.9 give 12, 0 and -45.
    const std::string key = "SPAWNER_Arena_120-45";
    EXPECT_EQ(Spawner()._pId(), key);
    // The default passed is true, so reading false proves that a value has been stored.
    EXPECT_FALSE(SaveDataFacade::GetBool(key, true));

    SaveDataFacade::SetBool(key, true);
    // Loading the true flag sets the spawner going with no player near. It raises at 0 and 1
    // seconds, hence two zombies.
    Spawner().Load();
    StepSeconds(1.5f);
    EXPECT_EQ(SpawnedCount(), 2u);

    MissionController::ShutdownMission();
    EXPECT_FALSE(SaveDataFacade::HasKey(key));
}

TEST_F(ZombieSpawnerTest, ATouchJustBeforeTheLoadDoesNotUseUpTheWave) {
    EnterWithSpawner(R"("_spawnWaves": [{"_amount": 2, "_startDelay": 1, "_spawnPoints": ["./Near"]}])");
    MovePlayerTo(kTrigger);
    // The load comes during the start delay of 1 second, while the wave is begun but no zombie has
    // been raised. Both must still come.
    StepSeconds(0.2f);
    Spawner().Load();
    StepSeconds(2);
    EXPECT_EQ(SpawnedCount(), 2u);
}

}  // namespace
