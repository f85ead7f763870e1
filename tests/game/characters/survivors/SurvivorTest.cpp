/*
 * Plays survivors through a mission: they wait, are rescued, follow, shoot, fetch ammunition,
 * roam, die and are placed again. A test usually begins the arena with a survivor ahead of the
 * player, calls Rescue to walk up to it, and then moves the player or changes ammunition to see
 * how the survivor answers. What outlasts a survivor's object, such as its clips, health and look,
 * is kept by MissionController under the survivor's id, so several tests read or write that record
 * as well as the survivor itself.
 */
#include "game/characters/survivors/Survivor.h"

#include <fmt/format.h>

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/characters/FightArena.h"
#include "game/meta/dialogue/DialogueHandler.h"

namespace {

// The comma at the end lets further entries of the scene's list follow directly, as the ammunition
// test does with its pickup.
constexpr char kWaiting[] = R"({"template": "templates/characters/Survivor", "position": [0.7, 0, 5.9]},)";

class SurvivorTest : public FightArena {
protected:
    // This searches the scene anew at each call, so after a survivor has been replaced it gives
    // the new one. One must exist, as the result is dereferenced unchecked.
    static Survivor& TheSurvivor() { return *Scenes::FindComponent<Survivor>(); }
    static int SurvivorClips() { return MissionController::GetNumSurvivorAmmoClips(TheSurvivor()._pId()); }
    static float Gap() { return Vector3::Distance(TheSurvivor()._pPosition(), ThePlayer()._pPosition()); }

    // The player walks forward until the survivor counts as rescued, which must happen within 3
    // seconds, and then stands still so that later distances are not changed by its own walking.
    void Rescue() {
        Walk({0, 1});
        ASSERT_TRUE(StepUntil([] { return TheSurvivor()._pHasBeenRescuedOnMission(); }, 3));
        Walk({});
    }
};

TEST_F(SurvivorTest, WaitsToBeRescuedAndThenFollows) {
    Begin(kWaiting);
    Survivor& survivor = TheSurvivor();
    StepSeconds(2);
    Shoot("Waiting");
    EXPECT_EQ(survivor._pId(), 1004);
    EXPECT_NE(survivor._pCharacterType(), ThePlayer()._pCharacterType());
    EXPECT_EQ(survivor.Object().GetComponentsInChildren<SkinnedMeshRenderer>().size(), 1u);
    EXPECT_NEAR(survivor._pPosition().z, 5.9, 0.05);
    // The player stands at the origin, so the survivor's negated position is the direction from it
    // to the player.
    EXPECT_LT(DegreesOff(survivor, -survivor._pPosition()), 3);

    Rescue();
    StepSeconds(0.3f);
    Shoot("Rescued");
    EXPECT_FALSE(survivor.Object().FindChild("Marker")->IsActiveSelf());
    Walk({0, 1});
    StepSeconds(5);
    Walk({});
    StepSeconds(3);
    EXPECT_LT(Gap(), Survivor::FOLLOW_PLAYER_OFFSET_RADIUS + 1);
    EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 1);
    EXPECT_EQ(SurvivorClips(), 1);

    MovePlayerTo({0, 0, -40});
    EXPECT_TRUE(StepUntil([] { return Gap() < 17; }, 6)) << "one who is left far behind sprints";
}

TEST_F(SurvivorTest, OneWhoHasJoinedDoesNotPleadAgainAsItCatchesUp) {
    WriteContent("data/dialogue/Plea.json",
                 R"({"type": "DialogueData", "_startAction": "PLAYER_INTERACTION", "_dialogue": [{}]})");
    Begin(R"({"template": "templates/characters/Survivor", "position": [0.7, 0, 5.9], "children": [
        {"components": {"DialogueHandler": {"_dialogueData": ["data/dialogue/Plea"]}}}]},)");
    int pleas = 0;
    TheSurvivor().Object().GetComponentInChildren<DialogueHandler>()->_OnDialogueComplete.Subscribe([&] { ++pleas; });
    Rescue();
    EXPECT_EQ(pleas, 1);
    // The survivor is left behind twice and has to catch up each time. The extra second gives a
    // second plea the time to complete and be counted.
    for (const float z : {-12.0f, 0.0f}) {
        MovePlayerTo({0, 0, z});
        EXPECT_TRUE(StepUntil([] { return Gap() < Survivor::FOLLOW_PLAYER_OFFSET_RADIUS; }, 8));
        StepSeconds(1);
    }
    EXPECT_EQ(pleas, 1);
}

TEST_F(SurvivorTest, FollowsAPlayerWithoutACameraTracker) {
    Begin(kWaiting);
    // The tracker goes before the rescue, so the survivor has to do without it from its first step
    // as a follower.
    DestroyNow(ThePlayer()._pCameraTracker());
    Rescue();
    MovePlayerTo({0, 0, -12});
    EXPECT_TRUE(StepUntil([] { return Gap() < Survivor::FOLLOW_PLAYER_OFFSET_RADIUS + 1; }, 8));
}

TEST_F(SurvivorTest, ShootsReloadsAndRunsDry) {
    Begin(kWaiting);
    Rescue();
    // With the player's weapon away, the shots that use up ammunition and kill here are the
    // survivor's.
    ThePlayer().HolsterWeapon();
    Survivor& survivor = TheSurvivor();
    const WeaponBase& gun = *survivor._pCurrentWeapon();
    // A new zombie is raised only when every earlier one is dead. An empty list counts as all dead
    // too, so the first call raises the first zombie.
    const auto keepZombiesComing = [&] {
        if (std::ranges::all_of(Zombie::_pAllZombies(), &Zombie::_pIsDead)) Raise(kBasic, {6, 0, 8});
    };
    // The count includes the clip in the gun. A rescued survivor has 1, so this makes 2; the
    // single round left is fired, and the reload brings the count to 1 with a full magazine.
    survivor.AddAmmoClip(1);
    survivor.SetAmmo(1);
    ASSERT_TRUE(StepUntil([&] { return keepZombiesComing(), SurvivorClips() == 1; }));
    EXPECT_EQ(gun._pAmmoNormalised(), 1);

    // These three rounds belong to the last clip, so the count reaches 0 together with the
    // magazine, and the mission's record has to agree.
    survivor.SetAmmo(3);
    ASSERT_TRUE(StepUntil([&] { return keepZombiesComing(), SurvivorClips() == 0; }, 20));
    EXPECT_EQ(gun._pAmmo(), 0);
    EXPECT_EQ(MissionController::TryGetMissionProgressSurvivorStats(survivor._pId())->_ammo, 0);
    // The shot that empties the magazine may be the one that kills, and still be on its way.
    EXPECT_TRUE(StepUntil([] { return Zombie::_pAllZombies().front()->_pIsDead(); }, 1));
}

TEST_F(SurvivorTest, FetchesAmmunitionUnlessThePlayerNeedsItMore) {
    Begin(fmt::format(R"({}{{"template": "templates/world/Ammo", "position": [6.5, 0, 5]}},)", kWaiting));
    // The player is left with an empty gun and a clip fewer, so for 5 seconds the survivor must
    // not choose the pickup as its target.
    PlayerSession::RemovePlayerAmmoClip();
    ThePlayer().SetAmmo(0);
    Rescue();
    EXPECT_FALSE(StepUntil([] { return TheSurvivor()._pAmmoPickupTarget() != nullptr; }, 5));

    // One clip for the player is enough to free the pickup for the survivor, whose own count then
    // rises above the 1 it was rescued with.
    ThePlayer().AddAmmoClip(1);
    EXPECT_TRUE(StepUntil([] { return SurvivorClips() > 1; }, 15));
    EXPECT_TRUE(StepUntil([] { return !TheSurvivor()._pAmmoPickupTarget() && Gap() < 4.5f; }));
}

TEST_F(SurvivorTest, OnePlacedAgainTakesUpItsRecord) {
    Begin(kWaiting);
    // The new survivor is told to wait for rescue and is given neither a look nor an id. Whatever
    // differs from that after the step has come from the record of the mission.
    const auto placeAgain = [this] {
        DestroyNow(&TheSurvivor().Object());
        Spawn(R"({"template": "templates/characters/Survivor", "position": [0.7, 0, 5.9]})");
        TheSurvivor().Initialise(eCharacterType::UNDEFINED, eBehaviourType::SURVIVOR_WAIT_FOR_RESCUE, -1);
        Step();
    };
    Rescue();
    // The player ends up 24 units beyond the place where the survivor is spawned again, so a gap
    // below 5 shows that it was put near the player and not left at its spawn position.
    MovePlayerTo({0, 0, 30});
    StepSeconds(8);
    const eCharacterType look = TheSurvivor()._pCharacterType();
    MissionController::UpdateMissionProgressSurvivorAmmo(TheSurvivor()._pId(), 3);

    placeAgain();
    EXPECT_EQ(TheSurvivor()._pCurrentBehaviourType(), eBehaviourType::SURVIVOR_MISSION_DEFAULT);
    EXPECT_EQ(TheSurvivor()._pCharacterType(), look);
    EXPECT_EQ(TheSurvivor()._pCurrentWeapon()->_pAmmo(), 3);
    EXPECT_LT(Gap(), 5);

    // A record with no health means that the survivor died, so one placed again must be gone after
    // a step.
    MissionController::UpdateMissionProgressSurvivorHealth(TheSurvivor()._pId(), 0);
    placeAgain();
    EXPECT_FALSE(Scenes::FindComponent<Survivor>());
}

TEST_F(SurvivorTest, TheDeadAreNeitherRescuedNorHealed) {
    Begin(kWaiting);
    // The Ref turns empty when the survivor is destroyed, which the end of this test waits for. A
    // plain reference could not tell.
    const Ref<Survivor> survivor = &TheSurvivor();
    survivor->TakeDamage(1000, {}, eDamageCause::ZOMBIE_ATTACK, nullptr);
    // This is the walk that rescues a living survivor, done here without Rescue, since that would
    // fail when no rescue comes.
    Walk({0, 1});
    StepSeconds(2);
    Walk({});
    survivor->AddMaxHealth();
    EXPECT_TRUE(survivor->_pIsDead());
    EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 0);
    EXPECT_TRUE(StepUntil([&] { return !survivor; }));
    EXPECT_EQ(CharacterAlive::_pAllAlive().size(), 1u);
}

TEST_F(SurvivorTest, RoamsOnlyTheGroundOfTheHomeBase) {
    Begin(R"({"position": [0, 0, 20], "components": {"NavMeshArea": {"_area": 3, "_size": [12, 4, 12]}}},)");
    Survivor& survivor =
        *Spawn(R"({"template": "templates/characters/Survivor", "position": [0, 0, 20]})").GetComponent<Survivor>();
    survivor._pIsScenePlacedSurvivor(false);
    survivor.Initialise(eCharacterType::NUN_FEMALE, eBehaviourType::SURVIVOR_ROAM_HOME_BASE, 7);

    float walked = 0;
    // Thirty seconds are sampled in half-second steps. The box reaches 0.3 beyond each edge of the
    // 12 by 12 area, and the distance summed up rules out a survivor that stays inside by standing
    // still.
    for (int i = 0; i < 60; ++i) {
        const Vector3 before = survivor._pPosition();
        StepSeconds(0.5f);
        walked += Vector3::Distance(before, survivor._pPosition());
        ASSERT_TRUE(Bounds::FromSize({0, 0, 20}, {12.6f, 1, 12.6f}).Contains(survivor._pPosition()));
    }
    EXPECT_GT(walked, 20);
}

TEST_F(SurvivorTest, ATeamThatKeepsMovingBeatsAMixedWave) {
    using Pool = ObjectPool::ePoolType;
    Begin(R"({"template": "templates/characters/Survivor", "at": [[0, 0, 3], [1, 0, 4], [-1, 0, 4]]},)");
    Walk({0, 1});
    ASSERT_TRUE(StepUntil([] { return MissionController::GetNumSurvivorsRescued() == 3; }, 2));
    ThePlayer().AddAmmoClip(4);
    // Fourteen basic zombies stand at x from -7 to 6, in four rows at z from 12 to 15.
    for (int i = 0; i < 14; ++i) Raise(kBasic, {-7.f + i, 0, 12.f + i % 4});
    for (const Pool kind : {Pool::ZOMBIE_FAST, Pool::ZOMBIE_STINKER, Pool::ZOMBIE_TANK}) Raise(kind, {3, 0, 16});

    const auto isWon = [] { return std::ranges::all_of(Zombie::_pAllZombies(), &Zombie::_pIsDead); };
    const auto isThreat = [](const Zombie* zombie) { return !zombie->_pIsDead() && DistanceToPlayer(*zombie) < 4; };
    // A beat lasts 0.3 seconds, so the fight has at most 36. In each beat the player backs away if
    // a living zombie is closer than 4 and stands still otherwise. Every fourth beat of the first
    // 24 gives a picture, Fight0 to Fight5.
    for (int beat = 0; beat < 120 && !isWon() && !ThePlayer()._pIsDead(); ++beat) {
        Walk(std::ranges::any_of(Zombie::_pAllZombies(), isThreat) ? Vector2::Down() : Vector2::Zero());
        StepSeconds(0.3f);
        if (beat % 4 == 3 && beat < 24) Shoot(fmt::format("Fight{}", beat / 4));
    }
    EXPECT_TRUE(isWon());
    EXPECT_FALSE(ThePlayer()._pIsDead());
}

TEST_F(SurvivorTest, AnUnarmedOneWatchesZombiesAtAnyDistanceButNotOneThatHasLeft) {
    Begin(kWaiting);
    Rescue();
    ThePlayer().HolsterWeapon();
    Survivor& survivor = TheSurvivor();
    survivor.EquipWeapon(eWeaponType::UNDEFINED, false, false);
    EXPECT_EQ(Survivor::FindSurvivorById(survivor._pId()), &survivor);
    // A stopped agent does not walk, so the direction it faces changes by turning alone.
    survivor._pAgent()->SetStopped(true);
    const auto watches = [&](const Zombie& zombie) {
        StepSeconds(2);
        return DegreesOff(survivor, zombie._pPosition() - survivor._pPosition()) < 10;
    };
    Zombie& first = Dummy({-8, 0, 10});
    EXPECT_TRUE(watches(first));
    // The second zombie stands on the other side, so facing it within 10 degrees means that the
    // survivor has let go of the first, which went back to its pool.
    const Zombie& second = Dummy({7, 0, 9});
    first.ReturnToPool();
    EXPECT_TRUE(watches(second));
}

}  // namespace
