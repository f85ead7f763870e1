/*
 * Plays the player's side of a fight: walking, aiming, shooting, reloading, getting hurt, and
 * handling barrels, crates and items. Each test calls Begin first, then moves the sticks or calls
 * the player directly, steps the time and reads the outcome from the player, the gun or the
 * session. Dummies keep their place, which makes distances and shot counts predictable. A full
 * magazine after some seconds serves as proof that no shot was fired.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "engine/math/Plane.h"
#include "engine/physics/CharacterController.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/characters/FightArena.h"
#include "game/characters/weapons/Bullet.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/ui/layers/ScreenLayerAmmo.h"
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"
#include "game/meta/ui/screens/ScreenDead.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/Pushable.h"

namespace {

/// Its face is 3 ahead of the player, and it covers all that lies to the right.
constexpr char kWall[] = R"({"position": [5.1, 1.5, 3.25], "components": {"BoxCollider": {"_size": [10, 3, 0.5]}}},)";
constexpr char kBarrel[] = R"({"template": "templates/world/Barrel", "position": [6, 0, 3]},)";

class PlayerTest : public FightArena {
protected:
    static eBehaviourType Behaviour() { return ThePlayer()._pCurrentBehaviourType(); }

    void Tap(const ExplosiveBarrel& barrel) {
        // The touch lands where the main camera shows the hit point, so the barrel has to be in
        // view.
        _touches->Tap(CameraManager::_pMainCamera()->WorldToScreenPoint(barrel._pHitPoint()->Position()).XY());
    }
};

TEST_F(PlayerTest, TheLeftStickWalksAndTheRightStickTurns) {
    Begin(kWall);
    Walk({-1, 0});
    const Vector3 start = ThePlayer()._pPosition();
    StepSeconds(1);
    EXPECT_NEAR(start.x - ThePlayer()._pPosition().x, ThePlayer()._pMaxMoveSpeed(), 0.1);
    EXPECT_NEAR(ThePlayer()._pDirVelocity().x, -1, 0.01) << "walking alone does not turn the player";

    Aim({0, -1});
    StepSeconds(1);
    EXPECT_LT(DegreesOff(ThePlayer(), Vector3::Back()), 1);
    // The velocity is relative to the facing. The player still walks towards -x, but having turned
    // to face back it now has that side on its right, so the sign flips from -1 to 1.
    EXPECT_NEAR(ThePlayer()._pDirVelocity().x, 1, 0.01);

    // Starting 2 above the floor also checks that the player falls, as the height must be near 0
    // later.
    MovePlayerTo({3, 2, 0});
    Walk({0, 1});
    StepSeconds(2);
    EXPECT_NEAR(ThePlayer()._pPosition().y, 0, 0.1);
    // The wall's face is at z = 3, and the player's centre stops about 0.4 short of it.
    EXPECT_NEAR(ThePlayer()._pPosition().z, 2.6, 0.1) << "the wall stops the player";
    Walk({});
    StepSeconds(0.5f);
    EXPECT_LT(Vector3::Distance(ThePlayer()._pCameraTracker()->Position(), ThePlayer()._pPosition()), 0.01);
}

TEST_F(PlayerTest, ADialogueThatBlocksMovementStopsTheRunningToo) {
    Begin();
    // The HUD stays visible, so the stick remains on screen with the finger on it while the
    // dialogue blocks the movement.
    WriteContent("data/dialogue/Halt.json", R"({"type": "DialogueData", "_dialogue": [
        {"_handlerId": "Player", "_blockMovement": true, "_hideHud": false, "_dialogueText": ["Wait."]}]})");
    Walk({0, 1});
    StepSeconds(0.5f);
    ThePlayer().Object().GetComponentInChildren<DialogueHandler>()->StartDialogue(
        &Content::Load<DialogueData>("data/dialogue/Halt"));
    // The first half second is for coming to a halt; only the second one is measured.
    StepSeconds(0.5f);
    const Vector3 held = ThePlayer()._pPosition();
    StepSeconds(0.5f);
    EXPECT_LT(Vector3::Distance(ThePlayer()._pPosition(), held), 0.01f);
    EXPECT_EQ(ThePlayer()._pMoveMag(), 0) << "the stick held before the dialogue does not run the player on the spot";
}

TEST_F(PlayerTest, ShootsTheNearestZombieInRangeUnlessAimedElsewhere) {
    Begin();
    const Zombie& far = Dummy({6, 0, 0});
    const Zombie& near = Dummy({-4, 0, 0});
    const Zombie& outOfRange = Dummy({0, 0, Gun()._pRange() + 1});
    // The held stick points at the zombie that is out of range, while the two in range stand to
    // the sides and must be left alone.
    Aim({0, 1});
    StepSeconds(2);
    EXPECT_EQ(Gun()._pAmmoNormalised(), 1);

    // With the stick let go the gun picks its own target: the zombie 4 away before the one 6 away,
    // whose health must still be full when the first dies.
    Aim({});
    ASSERT_TRUE(StepUntil([&] { return near._pIsDead(); }, 3));
    EXPECT_EQ(far._pHealthNormalised(), 1);
    ASSERT_TRUE(StepUntil([&] { return far._pIsDead(); }, 3));
    // These two seconds give a stray shot at the third zombie time to show in the counts below.
    StepSeconds(2);
    EXPECT_EQ(outOfRange._pHealthNormalised(), 1);
    EXPECT_EQ(Gun()._pAmmo(), Gun()._pMaxAmmo() - 4) << "two shots each, and none wasted";
    EXPECT_EQ(PlayerSession::TryGetPlayerAmmo(), Gun()._pAmmo());
    EXPECT_GT(PlayerSession::GetPlayerXp(), 0);
}

TEST_F(PlayerTest, HoldsFireAtWhatTheCameraCannotSee) {
    Begin();
    // Turned by 180 degrees at z = -40, this camera looks towards -z and has the zombie at z = 5
    // behind it, though the gun could reach it.
    SceneObject& away = Spawn(R"({"position": [0, 10, -40], "rotation": 180, "components": {"VirtualCamera": {}}})");
    CameraManager::_pInstance()->SetCameraActive(away.GetComponent<VirtualCamera>(), 0);
    const Zombie& zombie = Dummy({0, 0, 5});
    StepSeconds(2);
    EXPECT_EQ(Gun()._pAmmoNormalised(), 1);

    CameraManager::_pInstance()->SetFollowCameraActive(0);
    EXPECT_TRUE(StepUntil([&] { return zombie._pHealthNormalised() < 1; }, 2));
}

TEST_F(PlayerTest, AWallBlocksTheLineOfFireAndCutsTheAimCone) {
    Begin(kWall);
    Step();
    const Mesh& fan = *ThePlayer().Object().FindDescendant("Fan")->GetComponent<MeshRenderer>()->SharedMesh();
    float nearestMiss = -1;
    // The first vertex is left out because it is not part of the outline.
    for (const MeshVertex& vertex : fan.Vertices().subspan(1)) {
        const Vector3 point = vertex.position;
        // This drops the points that ended at the wall's face, z = 3. Whatever lies farther got
        // past the wall and must reach the full range, plus the 0.1 the cone is drawn beyond it.
        if (point.z < 3.2f) continue;
        EXPECT_NEAR(point.XZ().Length(), Gun()._pRange() + 0.1, 0.02);
        nearestMiss = std::max(nearestMiss, point.x / point.z);
    }
    // The wall's left side is at x = 0.1 and its back at z = 3.5. The last ray to clear it grazes
    // that back corner, at a slope of 0.1 / 3.5, about 0.029.
    EXPECT_NEAR(nearestMiss, 0.1 / 3.5, 0.004) << "the outline finds the wall's corner";

    // The straight line to this zombie crosses z = 3 at x = 1.8, well within the wall.
    Dummy({3, 0, 5});
    StepSeconds(2);
    EXPECT_EQ(Gun()._pAmmoNormalised(), 1);
}

TEST_F(PlayerTest, ReloadsUntilTheLastClipIsSpent) {
    Begin();
    ASSERT_EQ(Clips(), 1);
    // The count includes the clip in the gun. With 2 clips, emptying the first leaves 1 and
    // refills the gun; emptying that one leaves 0 and nothing to load.
    ThePlayer().AddAmmoClip(1);
    ThePlayer().SetAmmo(1);
    const Zombie& tank = Dummy({0, 0, 5}, ObjectPool::ePoolType::ZOMBIE_TANK);
    ASSERT_TRUE(StepUntil([] { return Clips() == 1; }));
    EXPECT_EQ(Gun()._pAmmoNormalised(), 1);

    ThePlayer().SetAmmo(2);
    StepSeconds(3);
    EXPECT_EQ(Clips(), 0);
    EXPECT_EQ(PlayerSession::TryGetPlayerAmmo(), 0);
    // One shot came before the reload and two after it, which makes three hits.
    EXPECT_EQ(tank._pHealth(), tank._pMaxHealth() - 3 * Gun()._pDamage());

    // A clip picked up with an empty gun must bring the fire back without any other call.
    ThePlayer().AddAmmoClip(1);
    EXPECT_TRUE(StepUntil([&] { return tank._pIsDead(); }));
}

TEST_F(PlayerTest, ABulletHurtsOneZombieOrComesBackByItself) {
    Begin();
    // Aiming backwards keeps the gun from firing by itself, so the one bullet in the air is the
    // one fired below.
    Aim({0, -1});
    const Zombie& one = Dummy({0, 0, 5});
    const Zombie& other = Dummy({0, 0, 5});
    StepSeconds(1);
    Gun().Fire(one._pHitTarget());
    StepSeconds(1);
    // Both zombies stand on the same spot and either may be hit, so the sum is compared: it may be
    // short by one bullet's damage only.
    EXPECT_EQ(one._pHealth() + other._pHealth(), 2 * one._pMaxHealth() - Gun()._pDamage());
    EXPECT_FALSE(Scenes::FindComponent<Bullet>());

    // Nothing stands near this target, so the bullet can end only by its time limit. The checks
    // fall 0.1 seconds before and after that limit.
    Gun().Fire(&Spawn(R"({"position": [0, 50, -50]})"));
    StepSeconds(Bullet::RETURN_TO_POOL_TIME - 0.1f);
    EXPECT_TRUE(Scenes::FindComponent<Bullet>());
    StepSeconds(0.2f);
    EXPECT_FALSE(Scenes::FindComponent<Bullet>());
}

TEST_F(PlayerTest, WalkingIntoAZombieHurtsOnceAndSlows) {
    Begin();
    // Facing left keeps the player from shooting the zombie before reaching it.
    Aim({-1, 0});
    const Zombie& zombie = Dummy({0, 0, 3});
    StepSeconds(1);
    Walk({0, 1});
    ASSERT_TRUE(StepUntil([] { return ThePlayer()._pIsTakingDamage(); }, 2));
    // The dummy had no behaviour of its own; the contact alone starts the attack.
    EXPECT_EQ(zombie._pCurrentBehaviourType(), eBehaviourType::ZOMBIE_ATTACK);
    EXPECT_FALSE(ThePlayer()._pCanShoot());

    StepSeconds(0.7f);
    EXPECT_NEAR(ThePlayer()._pMoveSpeed(), 0.75 * ThePlayer()._pMaxMoveSpeed(), 0.05);
    // The stick is still pushed into the zombie, yet the health is down by a single hit.
    EXPECT_EQ(PlayerSession::TryGetPlayerHealth(), ThePlayer()._pMaxHealth() - zombie._pDamage());
    StepSeconds(0.4f);
    EXPECT_TRUE(ThePlayer()._pCanShoot());
}

TEST_F(PlayerTest, StandingStillInACrowdIsDeath) {
    Begin();
    // 24 steps of 15 degrees close the circle, and i % 3 spreads the zombies over distances of 7,
    // 8 and 9. They come from Raise rather than Dummy, so they are free to attack.
    for (int i = 0; i < 24; ++i) Raise(kBasic, Quaternion::Euler(0, 15.f * i, 0) * Vector3{0, 0, 7.f + i % 3});
    StepSeconds(1.6f);
    Shoot("Crowd");
    ASSERT_TRUE(StepUntil([] { return ThePlayer()._pIsDead(); }, 40));

    const Vector3 place = ThePlayer()._pPosition();
    // A held movement key must no longer move the player, which is why the position is compared
    // exactly.
    _touches->KeyDown(Key::W);
    StepSeconds(2);
    Shoot("Dead");
    EXPECT_EQ(ThePlayer()._pPosition(), place);
    EXPECT_LT(ThePlayer().Object().FindDescendant("Head")->Position().y, 0.6) << "the body has fallen";
    EXPECT_TRUE(ScreenDead::_pInstance()->_pIsShowing());
}

TEST_F(PlayerTest, ATappedBarrelIsShotBeforeItsFuseEnds) {
    Begin(kBarrel);
    const ExplosiveBarrel& barrel = *Scenes::FindComponent<ExplosiveBarrel>();
    Walk({0, -1});
    Tap(barrel);
    EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_MISSION_DEFAULT) << "a finger that joins a held one is no pointer";
    Walk({});
    Tap(barrel);
    EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_MISSION_SHOOT_BARREL);
    // The limit of 0.6 seconds is what tells the shot from the fuse, so it has to stay below the
    // fuse's time.
    EXPECT_TRUE(StepUntil([&] { return barrel._pHasExploded(); }, 0.6f));
    EXPECT_EQ(Gun()._pAmmo(), Gun()._pMaxAmmo() - 1);
    EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_MISSION_DEFAULT);
}

TEST_F(PlayerTest, ABarrelOffersItsTapOnlyClearOfTheHudAndATapOnTheRingLightsIt) {
    Begin(kBarrel);
    ExplosiveBarrel& barrel = *Scenes::FindComponent<ExplosiveBarrel>();
    const SceneObject& ring = *barrel.Object().FindDescendant("TapUi");
    const Canvas& drawn = *ring.GetComponentInChildren<Canvas>();
    const Camera& camera = *CameraManager::_pMainCamera();
    const float ringHeight = ring.Position().y - barrel.Object().Position().y;
    // Moves the barrel so that its ring appears at the given screen point. The camera's ray
    // through the point is cut with the level plane at the ring's height, and taking that height
    // off again gives the barrel's place on the floor.
    const auto seeRingAt = [&](Vector2 point) {
        const Ray ray = camera.ScreenPointToRay(point);
        const std::optional<float> reach = Plane::FromNormalAndPoint(Vector3::Up(), {0, ringHeight, 0}).Raycast(ray);
        barrel.Object().SetPosition(ray.PointAt(reach.value()) - Vector3{0, ringHeight, 0});
        StepSeconds(0.2f);
    };
    const auto middleOf = [](const Component& owner, const char* name) {
        return Touches::CentreOf(*owner.Object().FindDescendant(name));
    };
    const ScreenLayerJoystick& sticks = *ScreenLayerJoystick::_pInstance();
    // Read before the barrel is moved, so the last case brings it back to where it began.
    const Vector2 open = camera.WorldToScreenPoint(ring.Position()).XY();
    const struct {
        const char* where;
        Vector2 point;
        bool isShown;
    } cases[] = {
        {"under the aim stick", middleOf(*sticks._pJoystickRight(), "Base"), false},
        {"on the move stick's caption", middleOf(*sticks._pJoystickLeft(), "Caption"), false},
        {"on the ammunition", middleOf(*ScreenLayerAmmo::_pInstance(), "Clips"), false},
        {"under the objectives", middleOf(*ScreenLayerMissionTasks::_pInstance(), "List"), false},
        {"in the open", open, true},
    };
    for (const auto& [where, point, isShown] : cases) {
        seeRingAt(point);
        EXPECT_TRUE(ring.IsActiveInHierarchy()) << where << ": the barrel can be tapped all along";
        // Being covered hides only the drawing; the ring object itself stays active in each case.
        EXPECT_EQ(!drawn.IsCovered(), isShown) << where;
    }

    // This relies on the last case having left the barrel in the open. The tap goes to the ring's
    // own target, not to the barrel's hit point as in Tap.
    _touches->Tap(Touches::CentreOf(*ring.FindDescendant("Target")));
    EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_MISSION_SHOOT_BARREL);
    EXPECT_TRUE(StepUntil([&] { return barrel._pHasExploded(); }, 0.6f));
}

TEST_F(PlayerTest, ARefusedBarrelTapDoesNotLetAnEmptyGunFire) {
    Begin(kBarrel);
    ThePlayer().SetAmmo(0);
    Tap(*Scenes::FindComponent<ExplosiveBarrel>());
    // The zombie comes after the refused tap, to give the gun something to fire at. A shot would
    // take the count below zero.
    Dummy({0, 0, 5});
    StepSeconds(2);
    EXPECT_EQ(Gun()._pAmmo(), 0);
}

TEST_F(PlayerTest, PushesACrateWithTheGunPutAway) {
    Begin(R"({"template": "templates/world/PushCrate", "position": [0, 0, 3]},)");
    const SceneObject& crate = Scenes::FindComponent<Pushable>()->Object();
    Walk({0, 1});
    StepSeconds(2.5f);
    Shoot("Push");
    EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_MISSION_PUSH);
    EXPECT_TRUE(Gun()._pIsHolstered());
    // The crate began at z = 3, so it has been pushed by more than 1.5.
    EXPECT_GT(crate.Position().z, 4.5);

    Walk({0, -1});
    StepSeconds(1.5f);
    EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_MISSION_DEFAULT);
    EXPECT_TRUE(ThePlayer()._pCanShoot());
}

TEST_F(PlayerTest, PuttingTheGrinderAwayResumesTheFight) {
    Begin();
    const SceneObject& prop = *ThePlayer().Object().FindDescendant("Grinder");
    auto& grinder = Content::Load<InventoryItemData>("data/items/Grinder");
    ThePlayer().StartUsingItem(&grinder, nullptr);
    // Starting the same item twice must count as once, since a single stop below has to put it
    // away.
    ThePlayer().StartUsingItem(&grinder, nullptr);
    const Zombie& zombie = Dummy({0, 0, 5});
    StepSeconds(2);
    EXPECT_TRUE(prop.IsActiveSelf());
    // The zombie is within range all this time, so its full health shows that the gun rests while
    // the grinder is out.
    EXPECT_EQ(zombie._pHealthNormalised(), 1);

    ThePlayer().StopUsingItem();
    EXPECT_FALSE(prop.IsActiveSelf());
    EXPECT_TRUE(StepUntil([&] { return zombie._pIsDead(); }));
}

TEST_F(PlayerTest, ACutsceneWithoutItsPointsEndsAtOnce) {
    Begin();
    for (const auto cutscene :
         {eBehaviourType::PLAYER_MISSION_COMPLETE_CUTSCENE, eBehaviourType::PLAYER_MISSION_FAIL_CUTSCENE}) {
        ThePlayer().StartBehaviour(cutscene);
        // The arena has no points for a cutscene, and no frame passes before the check, so the
        // change must happen within StartBehaviour.
        EXPECT_EQ(Behaviour(), eBehaviourType::PLAYER_HOME_BASE);
    }
}

TEST_F(PlayerTest, AnAimConeOfNoStepsDrawsNothing) {
    Begin();
    // The cone is spawned inactive so that it already hangs under the player when it first becomes
    // active.
    SceneObject& cone = Spawn(R"({"template": "templates/weapons/AimCone", "active": false,
                                  "components": {"WeaponRange": {"_meshResolution": 0}}})");
    cone.SetParent(&ThePlayer().Object());
    cone.SetActive(true);
    Step(2);
    EXPECT_TRUE(cone.GetComponentInChildren<MeshRenderer>()->SharedMesh()->Vertices().empty());
}

}  // namespace

TEST_F(PlayerTest, RoundPropsTurnAWalkAsideInsteadOfHaltingIt) {
    struct Case {
        const char* prop;
        float start, middle;
    };
    Begin(R"({"template": "templates/props/Drums", "position": [0, 0, 3]},
             {"template": "templates/props/ScrapPile", "position": [0, 0, 24]},
             {"template": "templates/world/Barrel", "position": [0, 0, -17]},)");
    // Walking 8 degrees off the straight line meets each prop slightly aside of its middle, so
    // there is a side to slide to.
    constexpr float kAskew = 8 * Math::kDegToRad;
    for (const Case test : {Case{"drums", 0, 3}, {"scrap heap", 20, 24}, {"barrel", -20, -17}}) {
        MovePlayerTo({0, 0, test.start});
        Walk({std::sin(kAskew), std::cos(kAskew)});
        StepSeconds(1.5f);
        // Each walk starts 3 or 4 short of the prop's middle, so a larger z means the player got
        // by.
        EXPECT_GT(ThePlayer()._pPosition().z, test.middle) << "got past the " << test.prop;
        // Staying at floor height rules out that the player climbed over the prop.
        EXPECT_NEAR(ThePlayer()._pPosition().y, 0, 0.05f) << test.prop;
        Walk({});
    }
}

/// A wall slides a walk met 20 degrees off head-on at a third of its speed, and one met at 45 degrees at 0.7.
TEST_F(PlayerTest, AWalkSlidesPastPropsAsAlongAWall) {
    struct Case {
        const char* where;
        Vector3 start;
        float heading;
    };
    Begin(R"({"template": "templates/yard/TimberYard"}, {"template": "templates/yard/Scrapyard"},
             {"template": "templates/clinic/HighStreet"},
             {"layer": "Ground", "static": true, "components": {"BoxCollider": {"_center": [0, -0.5, 40], "_size": [160, 1, 200]}}},)");
    const float speed = ThePlayer()._pMaxMoveSpeed();
    for (const Case test : {Case{"past a log pile's corner", {-8.4f, 0, 23.2f}, -45},
                            {"along the scrapyard's back fence past the heap", {10.5f, 0, 84.5f}, 45},
                            {"behind the crane", {14.2f, 0, 80.55f}, -100},
                            {"along the back fence past the drums", {2, 0, 86}, 45},
                            {"along the boxes on the sidewalk", {-14, 0, 4.5f}, -20},
                            {"along the pallet stacks at the west fence", {-17.7f, 0, 29}, -30},
                            {"off the back fence past the floodlight", {-2.2f, 0, 87.42f}, -110},
                            {"along the site office past its bin", {13.15f, 0, 28.9f}, 15}}) {
        MovePlayerTo(test.start);
        // The heading counts in degrees from +z towards +x: 45 walks forward and right, -100 left
        // and slightly back.
        Walk({std::sin(test.heading * Math::kDegToRad), std::cos(test.heading * Math::kDegToRad)});
        float slowest = speed;
        // Eight windows of 0.3 seconds make 2.4 seconds at most. The walk ends early once it is 4
        // from its start, so that what stands farther on does not count.
        for (int window = 0; window < 8 && Vector3::Distance(test.start, ThePlayer()._pPosition()) < 4; ++window) {
            const Vector3 last = ThePlayer()._pPosition();
            StepSeconds(0.3f);
            // The speed is the straight distance over one window, and the worst window counts, so
            // a short snag is not hidden by a quick rest of the walk.
            slowest = std::min(slowest, Vector3::Distance(last, ThePlayer()._pPosition()) / 0.3f);
        }
        // A quarter lies just under the third that a plain wall leaves at 20 degrees, so a prop
        // may slow the walk about as much as a wall, but not halt it.
        EXPECT_GT(slowest, speed / 4) << test.where;
        Walk({});
    }
}
