/*
 * Plays the two cutscenes that follow a mission in a small home base and checks the way the player
 * takes and the place where it ends. The manager in the scene supplies the player and the points,
 * so SetUp waits until the player exists. A cutscene is over when the player's behaviour becomes
 * PLAYER_HOME_BASE, which the shared check waits for before it looks at place and facing.
 */
#include "engine/physics/CharacterController.h"
#include "game/characters/player/Player.h"
#include "game/meta/homebase/CutsceneMissionComplete.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "support/GameTest.h"

namespace {

/// A wall stands between the gate and the end of the walk.
constexpr char kYard[] = R"([
    {"template": "templates/world/CameraRig"},
    {"layer": "Ground", "components": {
        "BoxCollider": {"_center": [0, -0.5, 0], "_size": [40, 1, 40]}, "NavMeshSurface": {}}},
    {"position": [0, 1, 0], "components": {"BoxCollider": {"_size": [8, 2, 1]}}},
    {"id": "gate", "position": [1, 0, -6]},
    {"id": "end", "position": [1, 0, 6], "rotation": 90},
    {"id": "bed", "position": [10, 0.5, 0], "rotation": 90},
    {"components": {
        "CutsceneMissionComplete": {"_playerStartPoint": "#gate", "_playerEndPoint": "#end"},
        "CutsceneMissionFail": {"_playerStartPoint": "#bed"},
        "HomeBaseManager": {"_playerSpawnPoint": "#gate", "_cutsceneMissionComplete": ".", "_cutsceneMissionFail": "."}}}])";

class PlayerCutsceneTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        StartServices();
        LoadScene(kYard);
        // ThePlayer dereferences this pointer, so no test may start before it is set.
        ASSERT_TRUE(StepUntil([] { return HomeBaseManager::_pInstance()->_pPlayer() != nullptr; }));
    }

    static Player& ThePlayer() { return *HomeBaseManager::_pInstance()->_pPlayer(); }

    void ExpectToEndFacingRightAt(Vector3 place) {
        ASSERT_TRUE(StepUntil([] { return ThePlayer()._pCurrentBehaviourType() == eBehaviourType::PLAYER_HOME_BASE; }));
        // One more second lets the player come to rest before the place is measured.
        StepSeconds(1);
        EXPECT_LT(Vector3::Distance(ThePlayer()._pPosition(), place), 0.15);
        // Both the end point and the bed are turned by 90 degrees, which takes forward from +z to
        // +x.
        EXPECT_LT(Vector3::Angle(ThePlayer().Object().Forward(), Vector3::Right()), 1);
        EXPECT_TRUE(ThePlayer()._pCharacterController()->IsEnabled());
    }
};

TEST_F(PlayerCutsceneTest, AfterAVictoryThePlayerWalksInRoundObstacles) {
    ThePlayer().StartBehaviour(eBehaviourType::PLAYER_MISSION_COMPLETE_CUTSCENE);
    ASSERT_TRUE(StepUntil([] { return ThePlayer()._pPosition().z > 0; }));
    // The wall spans x from -4 to 4. From x = 1 the right end is 3 away and the left end 5, so the
    // shorter way crosses z = 0 beyond 4.
    EXPECT_GT(ThePlayer()._pPosition().x, 4);
    EXPECT_EQ(ThePlayer()._pMoveSpeed(), ThePlayer()._pMaxMoveSpeed());
    ExpectToEndFacingRightAt({1, 0, 6});
}

TEST_F(PlayerCutsceneTest, AfterADefeatThePlayerGetsUpAndStepsDown) {
    ThePlayer().StartBehaviour(eBehaviourType::PLAYER_MISSION_FAIL_CUTSCENE);
    StepSeconds(1.5f);
    EXPECT_EQ(ThePlayer()._pPosition(), (Vector3{10, 0.5f, 0}));
    EXPECT_LT(ThePlayer().Object().FindDescendant("Head")->Position().y, 1.2) << "still lying";
    // The bed faces +x, so the step down leads from x = 10 to 11 and from a height of 0.5 to the
    // floor.
    ExpectToEndFacingRightAt({11, 0, 0});
}

TEST_F(PlayerCutsceneTest, WithoutAPathThereIsNoWalkToWaitFor) {
    // The ground reaches only 20 from the centre, so a start at x = 500 has no navigation mesh
    // beneath it.
    HomeBaseManager::_pInstance()->_pCutsceneMissionComplete()->_pPlayerStartPoint()->SetPosition({500, 0, 0});
    ThePlayer().StartBehaviour(eBehaviourType::PLAYER_MISSION_COMPLETE_CUTSCENE);
    // No frame is stepped in between: the behaviour has to change within StartBehaviour itself.
    EXPECT_EQ(ThePlayer()._pCurrentBehaviourType(), eBehaviourType::PLAYER_HOME_BASE);
}

}  // namespace
