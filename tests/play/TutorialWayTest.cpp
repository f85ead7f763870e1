#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/Zombie.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"
#include "game/missions/MissionController.h"
#include "play/PlayTest.h"

namespace {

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

}  // namespace
