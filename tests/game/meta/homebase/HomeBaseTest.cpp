/*
 * Plays the home base scene from launch to launch: survivors roaming, the mission giver, area
 * upgrades and the cutscenes that take control away and return it. Settle prepares the record,
 * PlayFrom or PlayBare runs the game on it, and a further launch or a direct look into the store
 * shows what was kept. ExpectControlBack is the common check that a cutscene or dialogue is really
 * over.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/Json.h"
#include "engine/navigation/NavMesh.h"
#include "engine/platform/KeyValueStore.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/CampFixture.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/homebase/Cutscene.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/CameraManager.h"

namespace {

using testing::ElementsAre;

class HomeBaseTest : public CampFixture {
protected:
    static constexpr char kHome[] = "ScreenHomeBase";
    static constexpr char kOffer[] = "ScreenOverlayUpgradeArea";

    static HomeBaseArea& Area(int index) { return *HomeBaseManager::_pInstance()->_pAreas().at(index); }
    static int Wood() { return PlayerSession::GetInventoryResourceAmount(eResourceType::WOOD); }

    // Lists every active level model instead of stopping at the first, so an old model left
    // showing beside the new one fails the check. FindChild's result is dereferenced at once, so
    // an area needs all four children, Level1 to Level4.
    static std::vector<int> VisibleLevels(const HomeBaseArea& area) {
        std::vector<int> levels;
        for (int level = 1; level <= 4; ++level) {
            if (area.Object().FindChild(fmt::format("Level{}", level))->IsActiveSelf()) levels.push_back(level);
        }
        return levels;
    }

    // An award gains one level at most, so the xp is given step by step and the amount needed is
    // asked for again each time. The level must be one the game's data can reach, or the loop does
    // not end.
    static void RaisePlayerLevel(int level) {
        while (PlayerSession::_pPlayerLevel() < level) {
            PlayerSession::AddPlayerXp(PlayerSession::GetRequiredPlayerXpToLevelUp());
        }
    }

    // All of these must hold at the same moment: a cutscene may have ended while the offer is
    // still open or the camera has not yet returned to following the player.
    void ExpectControlBack() {
        EXPECT_TRUE(StepUntil([] {
            return !Cutscene::_pIsAnyRunning() && Shows(kHome) && Shows("ScreenLayerJoystick") && !Shows(kOffer) &&
                   CameraManager::_pInstance()->_pIsFollowCamActive();
        }));
    }

    // The two flags are set to opposites so that only one arrival cutscene is asked for, and
    // before the load, because the scene picks the cutscene as it starts.
    void ArriveAfter(bool wasMissionWon) {
        HomeBaseManager::_pPlayMissionCompleteCutscene(wasMissionWon);
        HomeBaseManager::_pPlayMissionFailCutscene(!wasMissionWon);
        Scenes::Load("HomeBase");
        ASSERT_TRUE(StepUntil(Cutscene::_pIsAnyRunning));
    }
};

TEST_F(HomeBaseTest, SurvivorsAreHealedAndRoamWhereThePlayerCanReachThem) {
    Settle([] {
        AddSurvivors(0, 18);
        PlayerSession::GetCharacterInfoForHomebase(0)->_health = 5;
    });
    PlayFrom("HomeBase", [&] {
        EXPECT_EQ(PlayerSession::GetCharacterInfoForHomebase(0)->_health, 100);
        const std::vector<Ref<Survivor>> survivors = Scenes::FindComponents<Survivor>();
        ASSERT_EQ(survivors.size(), 18u);
        std::vector<Vector3> starts;
        for (const Survivor* survivor : survivors) {
            NavMeshPath path;
            NavMesh::CalculatePath(ThePlayer()._pPosition(), survivor->_pPosition(), NavMesh::kAllAreas, path);
            EXPECT_TRUE(path.IsComplete());
            starts.push_back(survivor->_pPosition());
        }
        // Survivors do not roam in step, so it is enough that half of the 18 are more than one
        // unit from where they began after six seconds.
        StepSeconds(6);
        int moved = 0;
        for (size_t i = 0; i < starts.size(); ++i) moved += (survivors[i]->_pPosition() - starts[i]).Length() > 1;
        EXPECT_GE(moved, 9);
        Shoot("home-crowd");
    });
}

TEST_F(HomeBaseTest, SurvivorsBeyondWhatTheBaseHoldsStayInTheRecordButOutOfPlay) {
    constexpr int kCrowd = 300;
    Settle();
    // Writes the 300 survivors straight into the stored record, so that the limit of 25 is met
    // while loading and not while adding. The flush has to come before the launch that reads the
    // same file.
    KeyValueStore store(DataPath() / "save.sqlite3");
    Json before = ParseJson(store.GetString("SK_PsSd"));
    for (int id = 0; id < kCrowd; ++id)
        before["_homebaseSurvivorInfo"].push_back({{"_character", id % 24}, {"_id", id}});
    store.SetString("SK_PsSd", before.dump());
    store.Flush();
    PlayFrom("HomeBase", [&] {
        EXPECT_TRUE(_log.Take(LogKind::Warning, "the other 275 are kept in the record"));
        EXPECT_EQ(Scenes::FindComponents<Survivor>().size(), 25u);
        // The base is full, so the newcomer gets id 300, the next after 0 to 299, and goes to the
        // record only.
        AddSurvivors(3, 1);
        EXPECT_TRUE(_log.Take(LogKind::Warning, "survivor 300 is kept in the record"));
        EXPECT_EQ(PlayerSession::_pNumHomebaseSurviours(), 25);
    });
    const Json after = ParseJson(KeyValueStore(DataPath() / "save.sqlite3").GetString("SK_PsSd"));
    const Json& kept = after["_homebaseSurvivorInfo"];
    ASSERT_EQ(kept.size(), kCrowd + 1);
    // Loaded, held back and new survivors must come out in their old order with no id lost or
    // doubled. The last of the 300 also keeps its look, 299 % 24 = 11.
    for (int id = 0; id <= kCrowd; ++id) EXPECT_EQ(kept[id]["_id"], id);
    EXPECT_EQ(kept[kCrowd - 1]["_character"], (kCrowd - 1) % 24);
}

TEST_F(HomeBaseTest, TheMissionGiverOpensMissionSelectAtEveryVisit) {
    Settle([] {
        AddSurvivors(0, 3);
        AddItem("Wood", 3);
        AddItem("Metal", 2);
    });
    PlayFrom("HomeBase", [&] {
        StepSeconds(2);
        Shoot("home");
        for (int visit = 0; visit < 2; ++visit) {
            WalkTo(-4.6f, 7.7f);
            StepSeconds(2);
            Shoot("giver");
            EXPECT_FALSE(Part(kHome, "Upgrade").IsActiveInHierarchy());
            TapThroughDialogue();
            Press("ScreenMissionSelect", "Close");
            ExpectControlBack();
            EXPECT_TRUE(Part(kHome, "Upgrade").IsActiveInHierarchy());
            WalkTo(0, 4);
        }
    });
}

TEST_F(HomeBaseTest, AnUpgradeIsPaidForOnceEvenWhenItsCutsceneIsCutShort) {
    Settle([] {
        AddItem("Wood", 4);
        AddItem("Metal", 2);
    });
    // Calls UpgradeArea again while the first cutscene runs and is then killed, so the cost and
    // the new level must both be stored by that time. Of 4 wood, one payment of 3 leaves 1.
    const auto upgrade = [&] {
        Press(kHome, "Upgrade");
        Press(kOffer, "Yes");
        ASSERT_TRUE(Cutscene::_pIsAnyRunning());
        HomeBaseManager::_pInstance()->UpgradeArea();
    };
    PlayFrom("HomeBase", upgrade, Ending::Killed);
    PlayFrom("HomeBase", [&] {
        EXPECT_THAT(VisibleLevels(Area(0)), ElementsAre(2));
        EXPECT_EQ(Wood(), 1);
        EXPECT_EQ(PlayerSession::_pBaseLevel(), 1);
    });
}

TEST_F(HomeBaseTest, AnOfferThatTheLastUpgradeMadeUnaffordableBuildsNothing) {
    Settle([] {
        RaisePlayerLevel(10);
        AddItem("Wood", 3);
        AddItem("Metal", 2);
    });
    PlayFrom("HomeBase", [&] {
        Press(kHome, "Upgrade");
        Press(kOffer, "Yes");
        ASSERT_TRUE(StepUntil([] { return !Cutscene::_pIsAnyRunning() && Shows(kOffer); }));
        // The first area took the wood that the others were offered for. The seven calls answer
        // for the seven areas left, and none of them may raise a level or hold up the return of
        // control.
        for (int offer = 1; offer < 8; ++offer) HomeBaseManager::_pInstance()->UpgradeArea();

        ExpectControlBack();
        for (int area = 0; area < 8; ++area) EXPECT_EQ(Area(area)._pLevel(), area == 0 ? 2 : 1);
        EXPECT_FALSE(Part(kHome, "Upgrade").IsActiveInHierarchy());
    });
}

TEST_F(HomeBaseTest, AnOpenOfferDoesNotFollowThePlayerOutOfTheScene) {
    Settle([] {
        AddItem("Wood", 3);
        AddItem("Metal", 2);
    });
    PlayFrom("HomeBase", [&] {
        Press(kHome, "Upgrade");
        ASSERT_TRUE(Shows(kOffer));
        Scenes::Load("CharacterSelect");
        EXPECT_TRUE(StepUntil([] { return !Shows(kOffer); }));
    });
}

TEST_F(HomeBaseTest, TheBaseLevelRisesWithTheLastAreaOfEachTier) {
    Settle([] {
        RaisePlayerLevel(11);
        AddSurvivors(0, 6);
        for (const char* item : {"Wood", "Metal", "Meds", "Fuel"}) AddItem(item, 99);
    });
    PlayFrom("HomeBase", [&] {
        Press(kHome, "Upgrade");
        for (int area = 0; area < 8; ++area) Press(kOffer, "No");
        ExpectControlBack();

        for (int tier = 1; tier <= 3; ++tier) {
            Press(kHome, "Upgrade");
            for (int area = 0; area < 8; ++area) {
                StepSeconds(1);
                if (tier == 3) Shoot(fmt::format("offer-{}", area));
                // Read before each Yes, so even the eighth area still sees the old base level. The
                // rise shows at the first offer of the next tier, or after the loops for the
                // third: 24 upgrades lead from 1 to 4.
                EXPECT_EQ(PlayerSession::_pBaseLevel(), tier);
                Press(kOffer, "Yes");
                StepSeconds(1.7f);
                if (tier == 3) Shoot(fmt::format("upgrade-{}", area));
                EXPECT_THAT(VisibleLevels(Area(area)), ElementsAre(tier + 1));
                ASSERT_TRUE(StepUntil([] { return !Cutscene::_pIsAnyRunning(); }));
            }
            ExpectControlBack();
            StepSeconds(5);
            Shoot(fmt::format("home-level-{}", tier + 1));
        }
        EXPECT_EQ(PlayerSession::_pBaseLevel(), 4);
        EXPECT_FALSE(Part(kHome, "Upgrade").IsActiveInHierarchy());
    });
}

TEST_F(HomeBaseTest, TheHomecomingAwardsTheMissionsXpOnceTheGiverHasSpoken) {
    Settle([] { MissionController::_pMissionXpBonus(60); });
    PlayBare([&] {
        ArriveAfter(true);
        StepSeconds(0.7f);
        // At rest this key starts a cutscene, as the recovery test shows; here it must not break
        // into the one that is running.
        _hands->Stroke(Key::X);
        Shoot("homecoming-walk");
        ASSERT_TRUE(StepUntil(DialogueHandler::_pIsAnyDialogueShowing));
        StepSeconds(2);
        Shoot("homecoming-speech");
        EXPECT_FALSE(Shows(kHome));
        EXPECT_EQ(PlayerSession::GetPlayerXp(), 0);

        TapThroughDialogue();
        ExpectControlBack();
        EXPECT_EQ(PlayerSession::GetPlayerXp(), 60);
        EXPECT_FALSE(HomeBaseManager::_pPlayMissionCompleteCutscene());
        StepSeconds(1);
        Shoot("homecoming-end");
        WalkTo(0, 2);
    });
    PlayFrom("HomeBase", [&] {
        ExpectControlBack();
        EXPECT_EQ(PlayerSession::GetPlayerXp(), 60);
    });
}

TEST_F(HomeBaseTest, TheRecoveryHandsControlBackAfterADefeatAndAfterTheXKey) {
    Settle();
    PlayBare([&] {
        ArriveAfter(false);
        StepSeconds(1.5f);
        Shoot("recovery-lying");
        StepSeconds(3.5f);
        Shoot("recovery-rising");
        ExpectControlBack();
        WalkTo(-4, 5);

        _hands->Stroke(Key::X);
        StepSeconds(1);
        EXPECT_FALSE(Shows(kHome));
        ExpectControlBack();
    });
}

TEST_F(HomeBaseTest, CutscenesThatLackTheirPartsStillEnd) {
    Settle();
    PlayBare([&] {
        constexpr char kCutscenes[] = R"(
            {"name": "Won", "id": "won", "components": {"CutsceneMissionComplete": {
                "_playerStartPoint": ".", "_playerEndPoint": ".", "_missionGiverDialogue": "data/dialogue/WelcomeBack"}}},
            {"name": "Lost", "components": {"CutsceneMissionFail": {}}},
            {"name": "Built", "components": {"CutsceneUpgrade": {}}})";
        // Runs the set once without a HomeBaseManager and once with one. The JSON is passed as an
        // argument, so fmt does not take its braces for fields.
        for (const char* manager : {"", R"(, {"name": "Manager", "components": {"HomeBaseManager": {}}})"}) {
            LoadScene(fmt::format("[{}{}]", kCutscenes, manager));
            for (Cutscene* cutscene : Scenes::FindComponents<Cutscene>()) {
                int completions = 0;
                cutscene->Begin([&] { ++completions; });
                StepSeconds(1.2f);
                EXPECT_EQ(completions, 1) << cutscene->Name() << manager;
            }
        }

        // The callback may be null, and leaving the scene in mid-cutscene has to clear the running
        // state, or the next scene would act as if one still played.
        Scenes::FindObject("Built")->GetComponent<Cutscene>()->Begin(nullptr);
        Scenes::Load("Empty");
        EXPECT_FALSE(Cutscene::_pIsAnyRunning());
    });
}

}  // namespace
