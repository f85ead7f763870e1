#include <nlohmann/json.hpp>

#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/Zombie.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionSceneManager.h"
#include "play/PlayTest.h"
#include "savedata/SaveDataFacade.h"

namespace {

struct Kills {
    int byPlayer = 0;
    int byTeam = 0;
};

/// As the mission's record counts them. A barrel that the player set off counts as the player's.
Kills KillsSoFar() {
    MissionController::SaveMissionProgress();
    const Json record = Json::parse(SaveDataFacade::GetString(MissionController::MISSION_PROGRESS_SAVE_KEY));
    return {record["_numZombieKills"].get<int>(), record["_numAiZombieKills"].get<int>()};
}

const ZombieSpawner* GateWave() {
    const MissionSceneManager* scene = MissionSceneManager::_pInstance();
    if (!scene) return nullptr;
    for (const ZombieSpawner* spawner : scene->_pZombieSpawners()) {
        if (spawner && spawner->_pId() == "ftue-gate") return spawner;
    }
    return nullptr;
}

/// A survivor who is still waiting when the first zombie comes stops calling for help and only stands there, so the
/// shipped tutorial must bring the player to the bus driver before it lets any zombie loose.
TEST_F(PlayTest, TheTutorialsFirstSurvivorIsMetBeforeItsFirstZombie) {
    const auto play = [&] {
        Bot bot(WholeGame());
        ASSERT_TRUE(Play(bot, [] { return IsIn("MissionFtue") && !Zombie::_pAllZombies().empty(); }));
        const Survivor* driver = InitialFtueSceneManager::_pInstance()->_pSurvivor();
        ASSERT_NE(driver, nullptr);
        EXPECT_TRUE(driver->_pHasBeenRescuedOnMission());
        EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 1);
    };
    Launch(play, Ending::Killed);
}

/// Nobody can be hurt in the tutorial, so a team that shoots as well as the player would leave the last wave at the
/// gate to them. Even one who never aims, and only stands at the gate, must do most of the killing there.
TEST_F(PlayTest, TheTutorialsLastWaveIsTheFightOfANewcomerWhoNeverAims) {
    const auto play = [&] {
        Agenda agenda = WholeGame();
        agenda.isNovice = true;
        Bot bot(agenda);
        const auto isRaised = [] {
            return IsIn("MissionFtue") && GateWave() && !GateWave()->_pSpawnedZombies().empty();
        };
        ASSERT_TRUE(Play(bot, isRaised));
        const Kills before = KillsSoFar();
        ASSERT_TRUE(Play(bot, [] { return MissionController::GetZombiePhase() == eZombiePhase::THREE; }));
        const Kills after = KillsSoFar();

        EXPECT_EQ(GateWave()->_pNumKilled(), GateWave()->_pTotalToSpawn()) << "The wave ended before its last zombie.";
        const int byTeam = after.byTeam - before.byTeam;
        EXPECT_GE(after.byPlayer - before.byPlayer, 4 * byTeam) << "The team killed " << byTeam;
    };
    Launch(play, Ending::Killed);
}

}  // namespace
