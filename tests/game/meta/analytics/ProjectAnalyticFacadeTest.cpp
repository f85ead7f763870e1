/*
 * Sends one event of each kind through ProjectAnalyticFacade and compares the texts that reach the
 * ByteBrew handler. The handler records the id and the parsed values, so names, order and number
 * format are all compared.
 */
#include "game/meta/analytics/ProjectAnalyticFacade.h"

#include <gmock/gmock.h>

#include "services/analytics/AnalyticsSystem_ByteBrew.h"
#include "support/GameTest.h"

using ProjectAnalytics = GameTest;

TEST_F(ProjectAnalytics, EachEventCarriesItsParametersInOrder) {
    StartServices();
    std::vector<std::string> events;
    AnalyticsSystem_ByteBrew::SetCustomEventHandler([&](const std::string& id, const AnalyticsData& data) {
        events.push_back(id + ' ' + AnalyticsSystem_ByteBrew::ParseEventValues(data));
        return true;
    });

    using namespace ProjectAnalyticFacade;
    // Set before the events, since three of them repeat it as game_time.
    _pPlayTimeInSeconds(95.5f);
    // The counts run from 1 to 7 without a repeat, so two swapped parameters would show in the
    // text.
    OnMissionComplete(61.25f, 1, 2, 3, 4, 5, 6, 7);
    OnFtueModuleComplete(FtueModuleBase::eModuleType::REACH_HOME_BASE);
    OnCheckpointReached("Bridge");
    OnUpgradeHomebaseArea(eHomeBaseAreaType::BLACK_MARKET);
    OnPlayerDeath(eZombieType::TANK);

    EXPECT_THAT(
        events,
        testing::ElementsAre(
            "level_complete level=undefined;game_time=95.5;level_time=61.25;ammo_boxes=1;"
            "shots_fired=2;zombies_kills=3;damage_taken=4;ai_dies=5;ai_zombie_kills=6;no_ammo=7;",
            "FTUE step=REACH_HOME_BASE;game_time=95.5;", "checkpoint level=undefined;checkpoint=Bridge;game_time=95.5;",
            "purchase type=BLACK_MARKET;", "player_dies level=undefined;game_time=95.5;zombie_type=TANK;"));
}
