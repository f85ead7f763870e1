/*
 * Plays zombies against the player in the arena: how they rise, chase, attack, die, sink and come
 * back from their pool, and what each kind does differently. Later tests cover what surrounds a
 * death, such as sounds, experience and where its text shows on the screen. Most tests raise a
 * zombie, step to a known moment, change one thing, often the player's position, and check what
 * follows. Many of the distances rest on the player standing at the origin after Enter.
 */
#include "game/characters/zombies/Zombie.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/math/Plane.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/projectiles/ExplosiveProjectile.h"
#include "game/characters/zombies/ZombieArena.h"
#include "game/characters/zombies/ZombiePreCannedAnims.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"
#include "game/meta/ui/slots/Joystick.h"
#include "game/meta/ui/slots/ZombieXpText.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "support/Touches.h"

namespace {

using enum ObjectPool::ePoolType;

// The door is 32 wide on a field of 30, so as an obstacle it leaves no way around. It fills z from
// 9.5 to 10.5.
constexpr char kShutDoor[] = R"({"name": "Door", "position": [0, 1, 10], "components": {
    "BoxCollider": {"_size": [32, 2, 1]}, "NavMeshObstacle": {}}},)";

bool IsAttacking(const Zombie& zombie) { return zombie._pCurrentBehaviourType() == eBehaviourType::ZOMBIE_ATTACK; }
bool IsInPool(const Zombie& zombie) { return !zombie.Object().IsActiveSelf(); }
float HeadHeight(const Zombie& zombie) { return zombie.Object().FindDescendant("Head")->Position().y; }

// A voice is found by its place and not by its owner: any looping source playing within half a
// unit counts. Another zombie standing that close would be heard as this one.
bool HasVoice(const Zombie& zombie) {
    return std::ranges::any_of(Scenes::FindComponents<AudioSource>(), [&](const AudioSource* source) {
        return source->IsPlaying() && source->IsLooping() &&
               Vector3::Distance(source->Object().Position(), zombie._pPosition()) < 0.5f;
    });
}

/// Where the words of an XP text show, in pixels.
Rect WordsOnScreen(const ZombieXpText& text) {
    const Label& label = *text.Object().GetComponentInChildren<Label>();
    const Rect words = label.TextBounds();
    // Starting from the infinities lets the first corner set both limits.
    Vector2 min{Math::kInfinity, Math::kInfinity};
    Vector2 max = -min;
    // All four corners are projected, because a label that appears turned or slanted on the screen
    // can reach furthest at any of them.
    for (const Vector2 corner :
         {words.Min(), words.Max(), Vector2{words.x, words.YMax()}, Vector2{words.XMax(), words.y}}) {
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(label.Object().TransformPoint({corner.x, corner.y, 0}));
        min = Vector2::Min(min, seen.XY());
        max = Vector2::Max(max, seen.XY());
    }
    return Rect::FromMinMax(min, max);
}

/// The HUD's panels that XP texts keep off, and the parts of them that stand out, in pixels.
std::vector<Rect> PanelsOnScreen() {
    std::vector<Rect> panels;
    for (const Ref<KeepClear>& panel : Engine::Get<UiRegistry>().clears) {
        // One panel may report several rectangles, and each is kept by itself so that the gaps
        // between them stay free for texts.
        panel->ForEachScreenRect([&](Rect shown) { panels.push_back(shown); });
    }
    return panels;
}

/// Where a barrel's ring to tap and its word show, in pixels.
Rect RingOnScreen(const SceneObject& barrel) {
    const Rect ring = barrel.FindDescendant("Target")->GetComponent<RectTransform>()->ScreenRect(Camera::Main());
    const Rect word = barrel.FindDescendant("Caption")->GetComponent<RectTransform>()->ScreenRect(Camera::Main());
    // The result spans both the ring and the word, including whatever lies between them.
    return Rect::FromMinMax(Vector2::Min(ring.Min(), word.Min()), Vector2::Max(ring.Max(), word.Max()));
}

int SplatsPlaying() {
    return static_cast<int>(std::ranges::count_if(Scenes::FindComponents<AudioSource>(), [](const AudioSource* source) {
        // A source may have no clip, so that is checked before its path is read.
        return source->IsPlaying() && source->Clip() && source->Clip()->ContentPath().starts_with("sounds/Splat");
    }));
}

class ZombieTest : public ZombieArena {
protected:
    /// Pools lend their instances in turn, so this takes and returns others until the one wanted comes round.
    static void RaiseAgain(ObjectPool::ePoolType kind, Zombie& zombie, Vector3 position) {
        // The loop ends as soon as the wanted zombie is active, so that one is the last in the
        // list and is taken off before the others go back. It must be in the pool at the start, or
        // the list would be empty and have nothing to take off.
        std::vector<Zombie*> others;
        while (IsInPool(zombie)) others.push_back(&Raise(kind, position));
        others.pop_back();
        for (Zombie* other : others) other->ReturnToPool();
    }
};

// Each test of this fixture runs once for every kind of zombie named at the instantiation below.
class ZombieKindTest : public ZombieTest, public testing::WithParamInterface<ObjectPool::ePoolType> {};

TEST_P(ZombieKindTest, RisesChasesAndHurtsThePlayer) {
    Enter();
    Zombie& zombie = Raise(GetParam(), {3, 0, 14});
    // A raised zombie comes up out of the ground, so early on it is still about 1.5 below it.
    StepSeconds(0.25f);
    EXPECT_TRUE(zombie._pIsSpawning());
    EXPECT_NEAR(zombie._pPosition().y, -1.5f, 0.3f);

    StepSeconds(1.5f);
    EXPECT_NEAR(zombie._pPosition().y, 0, 0.15f);
    // It began about 14.3 from the player, so it has left its place and is on its way.
    EXPECT_LT(DistanceToPlayer(zombie), 13);
    EXPECT_NEAR(zombie._pAnimator()->GetFloat(GlobalDefines::ANIM_MOVE_SPEED_f), zombie._pMaxMoveSpeed(), 0.1f);

    ASSERT_TRUE(StepUntil([] { return ThePlayer()._pHealthNormalised() < 1; }));
    // The steps stop at the first loss of health, so exactly one blow has landed.
    EXPECT_EQ(ThePlayer()._pHealth(), ThePlayer()._pMaxHealth() - zombie._pDamage());
    // A stinker dies in its own attack, while the other kinds survive theirs.
    EXPECT_EQ(zombie._pIsDead(), GetParam() == ZOMBIE_STINKER);
}

TEST_P(ZombieKindTest, KilledInMidAttackFallsSinksAndWalksAgain) {
    Enter();
    Zombie& zombie = Raise(GetParam(), {0, 0, 6});
    ASSERT_TRUE(StepUntil([&] { return IsAttacking(zombie); }));
    // A few frames bring the zombie into the middle of the attack, so the kill has to break it
    // off.
    Step(5);
    Kill(zombie, &ThePlayer());
    // The health is read after the kill, so the comparison below shows that the dead zombie does
    // no further harm.
    const float health = ThePlayer()._pHealth();

    StepSeconds(4.5f);
    // The head lies above the ground but well below the height it has when standing. A stinker is
    // left out of this check.
    if (GetParam() != ZOMBIE_STINKER) {
        EXPECT_GT(HeadHeight(zombie), 0);
        EXPECT_LT(HeadHeight(zombie), zombie._pHitTarget()->LocalPosition().y * 0.7f);
    }
    EXPECT_FALSE(HasVoice(zombie));
    EXPECT_EQ(ThePlayer()._pHealth(), health);
    // At 14.5 seconds after death the body has sunk out of sight but is still active, and one
    // second later it is back in the pool.
    StepSeconds(10);
    EXPECT_LT(HeadHeight(zombie), 0);
    EXPECT_FALSE(IsInPool(zombie));
    StepSeconds(1);
    ASSERT_TRUE(IsInPool(zombie));
    EXPECT_TRUE(Zombie::_pAllZombies().empty());

    // The same instance has to be raised, since the checks below look for traces of its first
    // life: a silent voice, lost health, an animator switched off or a body still lying down.
    RaiseAgain(GetParam(), zombie, {0, 0, 25});
    StepSeconds(0.2f);
    EXPECT_TRUE(HasVoice(zombie));
    StepSeconds(3);
    EXPECT_EQ(zombie._pHealthNormalised(), 1);
    EXPECT_TRUE(zombie._pAnimator()->IsActiveAndEnabled());
    EXPECT_GT(HeadHeight(zombie), 0.9f);
    EXPECT_LT(DistanceToPlayer(zombie), 22);
}

TEST_P(ZombieKindTest, AHitPushesAllButTheTankBack) {
    Enter();
    Zombie& zombie = Raise(GetParam(), {0, 0, 25});
    StepSeconds(1.5f);
    const float before = DistanceToPlayer(zombie);
    Hit(zombie, 1, &ThePlayer());
    StepSeconds(0.25f);
    // Comparing the two truths covers both cases at once: a tank must not be further away after
    // the hit, and the other kinds must be.
    EXPECT_EQ(DistanceToPlayer(zombie) > before, GetParam() != ZOMBIE_TANK);
    StepSeconds(2);
    // The push must not end the chase. Two seconds later the zombie is nearer than it was before
    // the hit.
    EXPECT_LT(DistanceToPlayer(zombie), before - 2);
}

// The last argument names each run after its kind, which makes a failure readable.
INSTANTIATE_TEST_SUITE_P(Each, ZombieKindTest, testing::Values(ZOMBIE_BASIC, ZOMBIE_FAST, ZOMBIE_TANK, ZOMBIE_STINKER),
                         [](const auto& kind) { return std::string(EnumName(kind.param)); });

TEST_F(ZombieTest, ALungeGoesOutAndBackWithTheAttackLayerBlendedIn) {
    Enter();
    Zombie& zombie = Raise(ZOMBIE_BASIC, {0, 0, 5});
    ASSERT_TRUE(StepUntil([&] { return IsAttacking(zombie); }));
    const Vector3 start = zombie._pPosition();
    // The player leaves once the attack has begun, so the lunge still goes to the origin, where
    // the player stood, but meets nobody.
    MovePlayerTo({0, 0, -10});

    StepSeconds(0.5f);
    EXPECT_LT(zombie._pPosition().Length(), 0.3f);
    EXPECT_EQ(zombie._pAnimator()->LayerWeight(GlobalDefines::ANIM_LAYER_ZOMBIE_ATTACK), 1);
    ASSERT_TRUE(StepUntil([&] { return !IsAttacking(zombie); }, 0.8f));
    // The attack ends where it started, which shows that the zombie came back from the origin.
    EXPECT_LT(Vector3::Distance(zombie._pPosition(), start), 0.3f);
    EXPECT_EQ(ThePlayer()._pHealthNormalised(), 1);
}

TEST_F(ZombieTest, TheAttackClipHitsATargetThatIsInReachButNotTouched) {
    Enter();
    Zombie& zombie = Raise(ZOMBIE_BASIC, {0, 0, 5});
    ASSERT_TRUE(StepUntil([&] { return IsAttacking(zombie); }));
    // At 1.5 behind the point the lunge aims at, the player is not run into, but the blow of the
    // clip still counts.
    MovePlayerTo({0, 0, -1.5f});
    StepSeconds(1);
    EXPECT_EQ(ThePlayer()._pHealth(), ThePlayer()._pMaxHealth() - zombie._pDamage());
}

TEST_F(ZombieTest, OthersTurnToTheNearestLivingCharacterButATankLocksOnToThePlayer) {
    Enter(R"({"template": "templates/characters/Survivor", "position": [12, 0, 12]},)");
    // The survivor is about 16 from the walker and 17 from the tank, while the player is more than
    // 28 from both, so both choose the survivor at first.
    const Zombie& walker = Raise(ZOMBIE_BASIC, {10, 0, 28});
    const Zombie& tank = Raise(ZOMBIE_TANK, {6, 0, 28});
    StepSeconds(1);
    const CharacterBase* survivor = walker._pTargetCharacter();
    ASSERT_NE(survivor, &ThePlayer());
    EXPECT_EQ(tank._pTargetCharacter(), survivor);

    StepSeconds(2);
    EXPECT_EQ(walker._pTargetCharacter(), survivor);
    // The survivor is still alive and nearer, yet the tank has changed over to the player.
    EXPECT_EQ(tank._pTargetCharacter(), &ThePlayer());
}

TEST_F(ZombieTest, AFastZombieDodgesAtMostOnceASecond) {
    Enter();
    Zombie& zombie = Raise(ZOMBIE_FAST, {0, 0, 25});
    StepSeconds(1);
    // Being targeted sets off the dodge. The zombie is in the air after 0.2 seconds and has landed
    // about 2 to one side after 0.4; either side will do.
    zombie._pIsTargeted(true);
    StepSeconds(0.2f);
    EXPECT_GT(zombie._pPosition().y, 0.6f);
    StepSeconds(0.2f);
    EXPECT_NEAR(std::abs(zombie._pPosition().x), 2, 0.2f);

    // This comes only 0.4 seconds after the first dodge began. At 0.9 seconds the zombie is on the
    // navigation mesh, and the second leap follows within the next half second, with no further
    // targeting needed.
    zombie._pIsTargeted(true);
    StepSeconds(0.5f);
    EXPECT_TRUE(zombie.IsAgentOnNavMesh());
    EXPECT_TRUE(StepUntil([&] { return zombie._pPosition().y > 0.6f; }, 0.5f));
}

TEST_F(ZombieTest, AFastZombieShotAtAsItLungesStillEndsItsAttack) {
    Enter();
    Zombie& zombie = Raise(ZOMBIE_FAST, {0, 0, 8});
    const NavMeshAgent& agent = *zombie._pAgent();
    // This stops in the frame just before the lunge, when the player is near and the agent has
    // almost reached its stopping distance, so that dodge and attack fall together.
    ASSERT_TRUE(StepUntil(
        [&] { return DistanceToPlayer(zombie) < 4 && agent.RemainingDistance() <= agent.StoppingDistance() + 0.5f; }));
    zombie._pIsTargeted(true);
    Step();
    // If the attack has not begun by now, the timing above was missed and the rest would prove
    // nothing.
    ASSERT_TRUE(IsAttacking(zombie));
    MovePlayerTo({0, 0, -10});
    EXPECT_TRUE(StepUntil([&] { return !IsAttacking(zombie); }, 2));
}

TEST_F(ZombieTest, ATankScreamsAndThenChargesToWhereThePlayerStood) {
    Enter();
    Zombie& tank = Raise(ZOMBIE_TANK, {0, 0, 7});
    // The tank stands where it was raised for its scream, and the charge must then begin within
    // the next 0.3 seconds.
    StepSeconds(2.4f);
    EXPECT_NEAR(tank._pPosition().z, 7, 0.1f);

    ASSERT_TRUE(StepUntil([&] { return IsAttacking(tank); }, 0.3f));
    // The player steps aside after the charge has begun. The tank still runs to the origin, so its
    // goal was fixed at the start, and the player is unhurt.
    MovePlayerTo({10, 0, 0});
    StepSeconds(1);
    EXPECT_LT(tank._pPosition().Length(), 0.3f);
    EXPECT_TRUE(StepUntil([&] { return !IsAttacking(tank); }, 1));
    EXPECT_EQ(ThePlayer()._pHealthNormalised(), 1);
}

TEST_F(ZombieTest, ATankThatReachesThePlayerStaysUpright) {
    Enter();
    const Zombie& tank = Raise(ZOMBIE_TANK, {0, 0, 7});
    // The steps run for the full 6 seconds unless the tank tilts, so this passes when no frame
    // shows a lean. An upward part of 0.99 is a lean of about 8 degrees.
    EXPECT_FALSE(StepUntil([&] { return tank.Object().Up().y < 0.99f; }, 6));
    EXPECT_LT(DistanceToPlayer(tank), 1);
}

TEST_F(ZombieTest, XpGoesToTheKillerOrToAnAssistOfTheSameLife) {
    Enter();
    // This gives the experience that one action brings. The total is read straight after it, so
    // the award has to come without a step.
    const auto xpOf = [](auto&& deed) {
        const int before = PlayerSession::GetPlayerXp();
        deed();
        return PlayerSession::GetPlayerXp() - before;
    };
    Zombie& zombie = Raise(ZOMBIE_BASIC, {0, 0, 20});
    // The same instance is raised again, so that a hit remembered from its earlier life would show
    // up as an undeserved assist.
    const auto liveAgain = [&] {
        zombie.ReturnToPool();
        StepSeconds(0.5f);
        RaiseAgain(ZOMBIE_BASIC, zombie, {0, 0, 20});
    };

    const int killXp = xpOf([&] { Kill(zombie, &ThePlayer()); });
    // The zombie is already dead, and hitting a corpse earns nothing.
    EXPECT_EQ(xpOf([&] { Hit(zombie, 10, &ThePlayer()); }), 0);
    liveAgain();
    // The player struck this instance in its earlier life only, so a kill by nobody must bring no
    // assist.
    EXPECT_EQ(xpOf([&] { Kill(zombie); }), 0);
    liveAgain();
    // One point of damage in this life is enough for an assist, which must earn less than a kill.
    Hit(zombie, 1, &ThePlayer());
    const int assistXp = xpOf([&] { Kill(zombie); });
    EXPECT_GT(assistXp, 0);
    EXPECT_GT(killXp, assistXp);
}

TEST_F(ZombieTest, ABlastThrowsACorpseHigherAndSetsItAlight) {
    Enter();
    Zombie& shot = Raise(ZOMBIE_BASIC, {-4, 0, 20});
    Zombie& blasted = Raise(ZOMBIE_BASIC, {4, 0, 20});
    StepSeconds(1.5f);
    // Both die in the same frame from different causes, so their heights can be compared at the
    // same moment after death.
    Kill(shot);
    blasted.TakeDamage(1000, {}, eDamageCause::EXPLOSIVE, nullptr);
    StepSeconds(0.6f);
    EXPECT_GT(HeadHeight(blasted), HeadHeight(shot) + 1);
    EXPECT_TRUE(blasted.Object().FindDescendant("Fire")->IsActiveSelf());
    EXPECT_FALSE(shot.Object().FindDescendant("Fire")->IsActiveSelf());
}

TEST_F(ZombieTest, APackHitInOneFrameSplatsOnceAndEachLaterHitAgain) {
    Enter();
    std::vector<Zombie*> pack;
    for (int i = 0; i < 5; ++i) pack.push_back(&Raise(ZOMBIE_BASIC, {i - 2.f, 0, 20}));
    Zombie& straggler = Raise(ZOMBIE_BASIC, {6, 0, 24});
    StepSeconds(1.5f);
    // All five die without a step in between, which puts their sounds into one frame.
    for (Zombie* zombie : pack) zombie->TakeDamage(1000, {}, eDamageCause::EXPLOSIVE, nullptr);
    EXPECT_EQ(SplatsPlaying(), 1) << "copies started together would clip";
    Step();
    Hit(straggler, 1, nullptr);
    // The first splat is still playing, so the new one makes two.
    EXPECT_EQ(SplatsPlaying(), 2);
}

TEST_F(ZombieTest, OneLeftFarBehindLeavesUnlessThereIsNoWayToIt) {
    Enter(kShutDoor);
    Zombie& follower = Raise(ZOMBIE_BASIC, {0, 0, 5});
    Zombie& shutOut = Raise(ZOMBIE_BASIC, {0, 0, 12});
    StepSeconds(1);
    // The follower is now about 60 from the player on the same side of the door and leaves within
    // two frames. The other is further still, but the door cuts it off, and it must stay.
    MovePlayerTo({0, 0, -55});
    Step(2);
    EXPECT_TRUE(IsInPool(follower));
    StepSeconds(25);
    EXPECT_FALSE(IsInPool(shutOut));
}

TEST_F(ZombieTest, AStinkerAtAShutDoorDoesNotBurstAtSomeoneFarBeyondIt) {
    Enter(kShutDoor);
    Zombie& stinker = Raise(ZOMBIE_STINKER, {0, 0, 15});
    StepSeconds(6);
    // It started at 15, so it has come up to the door and stopped behind it, alive.
    EXPECT_LT(stinker._pPosition().z, 13);
    EXPECT_FALSE(stinker._pIsDead());
}

/// Most blasts throw nothing at the lens: of the holder's entries only a third carry a zombie.
TEST_F(ZombieTest, ACameraHitComesNowAndThenAndShowsUntilItsClipEnds) {
    Enter();
    ZombiePreCannedAnims& holder = *ZombiePreCannedAnims::_pInstance();
    // The holder has a skinned mesh below it only while a zombie is being thrown, so its presence
    // marks a hit.
    const auto isThrown = [&] { return holder.Object().GetComponentInChildren<SkinnedMeshRenderer>() != nullptr; };
    EXPECT_FALSE(isThrown());
    constexpr int kBlasts = 30;
    int hits = 0;
    for (int blast = 0; blast < kBlasts; ++blast) {
        // Half a second in, a thrown zombie is visible, and at 1.2 seconds it must be gone, so
        // that each blast is counted from a clear start.
        holder.PlayZombieHitCameraAnimation();
        StepSeconds(0.5f);
        if (!isThrown()) continue;
        if (++hits == 1) Shoot("camera-hit");
        StepSeconds(0.7f);
        EXPECT_FALSE(isThrown());
    }
    // A third of 30 blasts would be 10. The limits are wide, from 4 to 14, as chance decides.
    EXPECT_GT(hits, kBlasts / 8);
    EXPECT_LT(hits, kBlasts / 2);

    // This holder is made bare, without the arena's setup, and the call only has to return.
    Make<ZombiePreCannedAnims>().PlayZombieHitCameraAnimation();
}

TEST_F(ZombieTest, TheXpOfKillsInOneMomentAtOnePlaceShowsAsOneTextAndTheRestReadTextByTextOffThePanels) {
    Enter();
    struct Kills {
        const char* what;
        int count;
        float metresApart;
        float secondsApart;
        /// Of each kill's XP, as the texts show them a moment after the last kill.
        std::vector<int> shown;
    };
    // The numbers in the last column are kills per text: a dozen close together give one text
    // worth 12, and four far apart give four texts worth 1 each. Steady fire leaves it empty,
    // because its amounts are not compared.
    const Kills cases[] = {
        {"one alone", 1, 0, 0, {1}},
        {"a pack at one spot", 6, 0, 0, {6}},
        {"a dozen over a few metres", 12, 1, 0, {12}},
        {"a row far apart", 4, 6, 0, {1, 1, 1, 1}},
        {"steady fire", 10, 0.5f, 0.15f, {}},
    };
    // This is learnt from the first case, a single kill, so that case has to stay first.
    int xpEach = 0;
    for (const auto& [what, count, metresApart, secondsApart, shownKills] : cases) {
        std::vector<Zombie*> pack;
        for (int zombie = 0; zombie < count; ++zombie) {
            // Zombies stand in rows of four, centred on x. At 1 metre apart the fifth one, index
            // 4, starts the second row at x -1.5 and z 5. At 0 apart they all share one spot.
            const Vector3 place{(zombie % 4 - 1.5f) * metresApart, 0, 4 + static_cast<float>(zombie / 4) * metresApart};
            pack.push_back(&Raise(ZOMBIE_BASIC, place));
        }
        StepSeconds(0.1f);
        for (Zombie* zombie : pack) {
            Kill(*zombie, &ThePlayer());
            // Without a pause all kills fall into one frame, before any text has been drawn.
            if (secondsApart > 0) StepSeconds(secondsApart);
        }
        if (count == 12) Shoot("xp");

        // The texts are checked at four moments over 0.8 seconds, because they move and might run
        // into each other or a panel later on.
        for (int look = 0; look < 4; ++look) {
            StepSeconds(0.2f);
            std::vector<Rect> shown;
            std::vector<int> amounts;
            for (const ZombieXpText* text : Scenes::FindComponents<ZombieXpText>()) {
                if (!text->IsShown()) continue;
                shown.push_back(WordsOnScreen(*text));
                const std::string words = text->Object().GetComponentInChildren<Label>()->GetText();
                // The first character is a sign in front of the number and is cut off before the
                // conversion.
                amounts.push_back(std::stoi(words.substr(1)));
            }
            if (look == 0 && count == 1) xpEach = amounts.at(0);
            if (look == 0 && secondsApart == 0) {
                std::vector<int> expected;
                for (const int kills : shownKills) expected.push_back(kills * xpEach);
                // The order in which texts are found does not matter, only their amounts.
                std::ranges::sort(amounts);
                EXPECT_EQ(amounts, expected) << what;
            }
            // Each pair is compared once, and each text also with every part of a panel.
            for (size_t one = 0; one < shown.size(); ++one) {
                for (size_t other = one + 1; other < shown.size(); ++other) {
                    EXPECT_FALSE(shown[one].Overlaps(shown[other])) << what << ": " << one << " and " << other;
                }
                for (const Rect& panel : PanelsOnScreen()) {
                    EXPECT_FALSE(shown[one].Overlaps(panel)) << what << ": " << one;
                }
            }
        }
        // The texts of this case must be gone before the next one counts its own.
        StepSeconds(1);
    }
}

TEST_F(ZombieTest, TheXpOfAKillUnderAPanelAThumbOrARingToTapOrAtTheFootOfTheViewShowsClearOfThem) {
    Enter(R"({"template": "templates/world/Barrel", "position": [5, 0, 6]},)");
    const Camera& view = *Camera::Main();
    const Vector2 screen = view.PixelSize();
    // A unit above the zombie and a little more is where the text starts.
    const Vector3 textHeight{0, 2.7f, 0};
    // This turns a pixel back into a place on the ground: the ray through the pixel is cut with
    // the plane at the height where texts start, and that height is taken off again. A zombie
    // killed there has its text start right at the pixel.
    const auto footSeenAt = [&](Vector2 point) {
        const Ray ray = view.ScreenPointToRay(point);
        const std::optional<float> reach = Plane::FromNormalAndPoint(Vector3::Up(), textHeight).Raycast(ray);
        return ray.PointAt(reach.value()) - textHeight;
    };
    // This kills one zombie at a place and gives the area its text covers 0.3 seconds later. An
    // empty result keeps a missing text from being read, and the last second lets the text end so
    // that the next call finds just its own.
    const auto xpShownFor = [&](Vector3 foot) {
        Zombie& zombie = Raise(ZOMBIE_BASIC, foot);
        StepSeconds(0.1f);
        Kill(zombie, &ThePlayer());
        StepSeconds(0.3f);
        const auto texts = Scenes::FindComponents<ZombieXpText>();
        EXPECT_EQ(texts.size(), 1);
        const Rect words = texts.empty() ? Rect{} : WordsOnScreen(*texts.front());
        StepSeconds(1);
        return words;
    };

    const Rect objectives = ScreenLayerMissionTasks::_pInstance()
                                ->Object()
                                .FindDescendant("List")
                                ->GetComponent<RectTransform>()
                                ->ScreenRect();
    const Rect besideObjectives = xpShownFor(footSeenAt(objectives.Center()));
    EXPECT_FALSE(besideObjectives.Overlaps(objectives));
    // The text has to stay near the panel as well: it may be off by half the panel's width and
    // height and four of its own heights, but not land somewhere else on the screen.
    EXPECT_LT(Vector2::Distance(besideObjectives.Center(), objectives.Center()),
              objectives.width / 2 + objectives.height / 2 + besideObjectives.height * 4);

    // The thumb pushed all the way to one side stands out of the stick's base.
    {
        Touches hands;
        const Joystick& aim = *ScreenLayerJoystick::_pInstance()->_pJoystickRight();
        hands.Down(aim);
        hands.MoveBy({-200, 0});
        const Rect thumb = aim.Object().FindDescendant("Tip")->GetComponent<RectTransform>()->ScreenRect();
        // The text is aimed at the middle of the thumb's left edge, the side it was pushed to.
        EXPECT_FALSE(xpShownFor(footSeenAt({thumb.x, thumb.Center().y})).Overlaps(thumb));
        // The finger is lifted so that the stick is at rest for the checks that follow.
        hands.Up();
    }

    const SceneObject& barrel = Scenes::FindComponent<ExplosiveBarrel>()->Object();
    // The ring has to be showing, or keeping clear of it would mean nothing.
    ASSERT_TRUE(barrel.FindDescendant("TapUi")->IsActiveInHierarchy());
    const Rect ring = RingOnScreen(barrel);
    EXPECT_FALSE(xpShownFor(footSeenAt(ring.Center())).Overlaps(ring));

    // Higher than the text rises, too.
    Vector3 foot = ThePlayer().Object().Position();
    const auto textIsLow = [&] { return view.WorldToScreenPoint(foot + Vector3{0, 4, 0}).y < screen.y * 0.02f; };
    // The place moves back a quarter of a unit at a time, at most 50 units in all, until a point 4
    // above it is seen in the lowest fiftieth of the screen. The check after the loop catches a
    // search that ran out.
    for (int step = 0; step < 200 && !textIsLow(); ++step) foot.z -= 0.25f;
    ASSERT_TRUE(textIsLow());
    const Rect atTheFoot = xpShownFor(foot);
    EXPECT_GT(atTheFoot.y, screen.y * 0.11f);
    EXPECT_GT(atTheFoot.x, 0);
    EXPECT_LT(atTheFoot.XMax(), screen.x);
    for (const Rect& panel : PanelsOnScreen()) EXPECT_FALSE(atTheFoot.Overlaps(panel));
}

TEST_F(ZombieTest, AGrenadeFliesUntilItIsDetonatedAndIsGoneTwoSecondsLater) {
    Enter();
    // The grenade is spawned inactive so that it can be configured before it starts to fly. The
    // Ref shows later that it has been destroyed.
    const Ref<SceneObject> grenade =
        &Spawn(R"({"template": "templates/weapons/Grenade", "position": [2, 1, 0], "active": false})");
    auto& projectile = *grenade->GetComponent<ExplosiveProjectile>();
    projectile.Configure(&ThePlayer(), {0, 4, 6});
    grenade->SetActive(true);
    StepSeconds(0.5f);
    // It flies forward at 6 a second, which makes 3 after half a second.
    EXPECT_NEAR(grenade->Position().z, 3, 0.3f);

    projectile.Detonate();
    StepSeconds(1.9f);
    // The grenade has stopped where it was detonated. It is still there after 1.9 seconds and gone
    // after 2.1.
    EXPECT_NEAR(grenade->Position().z, 3, 0.3f);
    StepSeconds(0.2f);
    EXPECT_FALSE(grenade);
}

TEST_F(ZombieTest, ATankWithNobodyToChaseStands) {
    Enter();
    // The player is destroyed before the tank is raised, so there is never a target. ThePlayer
    // must not be called from here on.
    DestroyNow(&ThePlayer().Object());
    const Zombie& tank = Raise(ZOMBIE_TANK, {0, 0, 5});
    // A tank with a player 7 away charges within 2.7 seconds, so 4 are enough to show that this
    // one does not.
    StepSeconds(4);
    EXPECT_FALSE(IsAttacking(tank));
    EXPECT_NEAR(tank._pPosition().z, 5, 0.1f);
}

}  // namespace
