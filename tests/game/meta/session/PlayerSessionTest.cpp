/*
 * Checks the stored player record: its exact text, what is recovered from damaged, foreign or
 * newer text, and the rules for xp, missions, upgrades and survivors that change it. Play runs one
 * launch on the same data folder, so a test that needs a restart simply plays again, while Store
 * and Stored reach the raw text beneath the session. Small content files under data/test supply
 * the tables where a rule depends on them.
 */
#include "game/meta/session/PlayerSession.h"

#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/platform/KeyValueStore.h"
#include "game/ProgressFixture.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/data/GameData.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "game/missions/MissionController.h"
#include "savedata/SaveDataFacade.h"
#include "support/JsonCorpus.h"
#include "support/NewerFields.h"
#include "support/StoreRows.h"

namespace {

using testing::ElementsAre;
using PlayerProgress = ProgressFixture;

// The pointer returned is the very object the session holds, so a test can change a survivor's
// health and see the session act on it. The 60 is the health that a mission's end restores.
CharacterInfoPtr Settle(eCharacterType look) {
    auto info = std::make_shared<CharacterInfo>(look, 1006, 60.0f);
    PlayerSession::AddSurvivorToHomebase(info);
    return info;
}

TEST_F(PlayerProgress, IsStoredInItsFixedFormAndSurvivesARestart) {
    Play([&] {
        EXPECT_FALSE(PlayerSession::_pHasSelectedCharacter());
        PlayerSession::AddInventoryItem("item-wood", 2);
        PlayerSession::AddInventoryItem("item-wood", 3);
        PlayerSession::IncreaseBaseAreaLevel("walls");
        // Compares the whole text, so a change in field order, number form or defaults shows up as
        // well. Adding 2 and 3 wood fills one slot with 5, and an area not met before counts as
        // level 1, so one increase gives 2. No Save is called: the changes store themselves.
        EXPECT_EQ(
            Stored("SK_PsSd"),
            R"({"_playerInfo":{"_character":-1,"_id":-1,"_health":80.0,"_xp":0,"_level":1,"_weaponType":2,"_ammo":-1,)"
            R"("_posX":0.0,"_posY":0.0,"_posZ":0.0,"_hasValidPosition":false,"_behaviour":-1,"_isOnMission":false,)"
            R"("_ammoClips":0,"_maxHealth":80.0},"_homebaseSurvivorInfo":[],)"
            R"("_inventory":{"_slots":[{"_itemId":"item-wood","_amount":5}]},"_rotationSensitivity":0.75,"_baseLevel":1,)"
            R"("_homebaseAreaInfo":[{"_id":"walls","_level":2}]})");
        Settle(eCharacterType::NUN_FEMALE);
        Settle(eCharacterType::TEEN_MALE);
        PlayerSession::AddPlayerXp(7);
        PlayerSession::UpdatePlayerHealth(0);
    });
    Play([&] {
        EXPECT_EQ(PlayerSession::GetPlayerXp(), 7);
        EXPECT_EQ(PlayerSession::TryGetPlayerHealth(), 80);
        EXPECT_EQ(PlayerSession::GetInventoryResourceAmount(eResourceType::WOOD), 5);
        EXPECT_EQ(PlayerSession::GetCharacterInfoForHomebase(1)->_character, eCharacterType::TEEN_MALE);
    });
}

TEST_F(PlayerProgress, UnreadableTextsAreEachKeptAndTheGameStartsFresh) {
    // Text that parses but holds none of the record's fields was not written by the game either.
    const std::vector<std::string> texts = {R"({"_baseLevel":3,"_playerInfo":{"_xp":"x"}})", "{cut", "{}",
                                            R"({"asd":"sdf"})", "\xEF\xBB\xBF{}"};
    // The first text has a readable base level of 3, but one field of the wrong type gives up the
    // whole record, so the level is 1 as in a new one.
    for (const std::string& text : texts) {
        Store("SK_PsSd", text);
        Play([&] {
            EXPECT_TRUE(_log.TakeError("Load failed")) << text;
            EXPECT_EQ(PlayerSession::_pBaseLevel(), 1);
        });
    }
    Play([&] {
        // Each bad text gets its own key, so a later one does not overwrite an earlier: the first
        // has no number, the second ends in 2 and the fifth in 5.
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(Stored("SK_PsSd_Unreadable" + (i == 0 ? "" : std::to_string(i + 1))), texts[i]);
        }
    });
}

TEST_F(PlayerProgress, ARecordStoredAsAnotherKindIsReadAsTheTextItHolds) {
    const std::string record = StoreRows::Quoted(R"({"_baseLevel":3})");
    // This text counts as unreadable, so a base level of 3 can only come from the row written
    // after it.
    Store("SK_PsSd", "{}");
    const std::pair<const char*, std::string> rows[] = {
        {"'STRING'", record}, {"'int'", record}, {"'float'", record},
        {"NULL", record},     {"X'00'", record}, {"'string'", "CAST(" + record + " AS BLOB)"}};
    for (const auto& [kind, value] : rows) {
        StoreRows::Write(DataPath() / "save.sqlite3", "SK_PsSd", kind, value);
        Play([&] { EXPECT_EQ(PlayerSession::_pBaseLevel(), 3) << kind << value; });
    }
}

TEST_F(PlayerProgress, TheFieldsOfANewerVersionAreKeptInPlace) {
    Play([&] {
        Settle(eCharacterType::NUN_FEMALE);
        PlayerSession::AddInventoryItem("item-wood", 2);
        PlayerSession::IncreaseBaseAreaLevel("walls");
    });
    const Json newer = NewerFields::AddTo(Json::parse(KeyValueStore(DataPath() / "save.sqlite3").GetString("SK_PsSd")));
    Store("SK_PsSd", newer.dump());
    Play([&] {
        PlayerSession::Save();
        // A plain save must give back the same text, with the unknown fields in place. The changes
        // after it alter known entries and append new ones, so the next launch compares just the
        // unknown fields.
        EXPECT_EQ(Stored("SK_PsSd"), newer.dump());
        PlayerSession::AddInventoryItem("item-wood", 1);
        PlayerSession::AddInventoryItem("item-metal", 1);
        PlayerSession::IncreaseBaseAreaLevel("walls");
        Settle(eCharacterType::TEEN_MALE);
    });
    Play([&] {
        EXPECT_EQ(NewerFields::Find(Json::parse(Stored("SK_PsSd"))), NewerFields::Find(newer));
        EXPECT_EQ(PlayerSession::GetInventoryResourceAmount(eResourceType::WOOD), 3);
        EXPECT_EQ(PlayerSession::GetBaseAreaLevel("walls"), 3);
    });
}

TEST_F(PlayerProgress, EachTextOfTheCorpusIsReadOrKeptAsideByBothRecordReaders) {
    for (const JsonCorpus::Text& text : JsonCorpus::Texts()) {
        SCOPED_TRACE(text.name);
        // Starts from an empty folder for each text; a copy kept from an earlier one would push
        // the next to a numbered key, and the plain key read below would hold the wrong text.
        std::filesystem::remove_all(DataPath());
        std::filesystem::create_directory(DataPath());
        Launch([&] {
            SaveDataFacade::SetString(PlayerSession::SAVE_KEY, text.json);
            SaveDataFacade::SetString(MissionController::MISSION_PROGRESS_SAVE_KEY, text.json);
        });
        Play([&] {
            // TakeError comes first so that the message is consumed either way. No error means the
            // text was read; an error is acceptable only when the text was copied aside unchanged.
            const bool isSessionKept = !_log.TakeError("Load failed") || Stored("SK_PsSd_Unreadable") == text.json;
            const bool isMissionKept = !_log.TakeError("unreadable") || Stored("McMpSk_Unreadable") == text.json;
            EXPECT_TRUE(isSessionKept && isMissionKept);
            // The result is dropped because this warning is allowed, not required.
            _log.Take(LogKind::Warning, "fits no mission");
        });
    }
}

TEST_F(PlayerProgress, TroubleStringsInTheRecordComeBackAsTheyWere) {
    std::vector<std::string> texts;
    for (const JsonCorpus::Trouble& trouble : JsonCorpus::TroubleStrings()) {
        // The JSON library refuses to write invalid UTF-8, so only valid strings can be stored.
        // They also have to differ from each other, or an amount would pass 1 and a level 2.
        if (trouble.isValidUtf8) texts.push_back(trouble.text);
    }
    Play([&] {
        for (const std::string& text : texts) {
            PlayerSession::AddInventoryItem(text, 1);
            PlayerSession::IncreaseBaseAreaLevel(text);
        }
    });
    Play([&] {
        for (const std::string& text : texts) {
            EXPECT_EQ(PlayerSession::GetInventoryItemAmount(text), 1) << text;
            EXPECT_EQ(PlayerSession::GetBaseAreaLevel(text), 2) << text;
        }
    });
}

TEST_F(PlayerProgress, AbsentAndOddStoredValuesReadAsANewRecords) {
    // The xp of 9 is kept while absent fields take a new record's values. A null survivor is
    // dropped, and a level of -4 is read as 1, so the next increase gives 2 and not -3.
    Store("SK_PsSd",
          R"({"_playerInfo":{"_xp":9},"_homebaseSurvivorInfo":[null],"_homebaseAreaInfo":[{"_id":"a","_level":-4}]})");
    Play([&] {
        EXPECT_EQ(PlayerSession::GetPlayerXp(), 9);
        EXPECT_EQ(PlayerSession::TryGetPlayerHealth(), 80);
        EXPECT_EQ(PlayerSession::_pRotationSensitivity(), 0.75f);
        EXPECT_EQ(PlayerSession::_pNumHomebaseSurviours(), 0);
        EXPECT_EQ(PlayerSession::GetBaseAreaLevel("a"), 1);
        PlayerSession::IncreaseBaseAreaLevel("a");
        EXPECT_EQ(PlayerSession::GetBaseAreaLevel("a"), 2);
    });
}

TEST_F(PlayerProgress, APlayerStoredDeadWithNoHealthToComeBackWithStartsWithTheNewRecordsHealth) {
    // A dead player normally returns with the stored maximum. Here that is below zero too, so the
    // 80 of a new record is used.
    Store("SK_PsSd", R"({"_playerInfo":{"_health":-7,"_maxHealth":-7}})");
    Play([&] { EXPECT_EQ(PlayerSession::TryGetPlayerHealth(), 80); });
}

TEST_F(PlayerProgress, EachAwardGainsOneLevelAtMost) {
    Play([&] {
        std::vector<int> raised;
        // Levels are logged as negatives to tell them from xp. From 329 the first level takes 100
        // and leaves 229, though that would pay for another; the assist makes 232, which less 120
        // is 112; the kill's 8 makes 120, which leaves 0. The tank's award of 0 raises no event.
        PlayerSession::_OnPlayerLevelChanged.Subscribe([&](int level) { raised.push_back(-level); });
        PlayerSession::_OnPlayerXpChanged.Subscribe([&](int xp) { raised.push_back(xp); });
        PlayerSession::AddPlayerXp(329);
        EXPECT_EQ(PlayerSession::AddPlayerXpFromZombieKillAssist(eZombieType::FAST), 3);
        EXPECT_EQ(PlayerSession::AddPlayerXpFromZombieKill(eZombieType::TANK), 0);
        EXPECT_EQ(PlayerSession::AddPlayerXpFromZombieKill(eZombieType::FAST), 8);
        EXPECT_THAT(raised, ElementsAre(-2, 229, -3, 112, -4, 0));
    });
}

TEST_F(PlayerProgress, AMissionsEndRevivesTheDeadAndLeavesTheWoundedWounded) {
    Play([&] {
        const CharacterInfoPtr fallen = Settle(eCharacterType::NUN_FEMALE);
        Settle(eCharacterType::TEEN_MALE);
        PlayerSession::OnStartMission({fallen});
        EXPECT_THAT(PlayerSession::GetCharacterInfosForMission(), ElementsAre(fallen));
        fallen->_health = 0;
        PlayerSession::UpdatePlayerHealth(40);
        PlayerSession::UpdatePlayerAmmo(3);
        PlayerSession::RemovePlayerAmmoClip();
        PlayerSession::AddPlayerAmmoClip(10);
        EXPECT_TRUE(PlayerSession::CanAddAmmoClips(2));
        EXPECT_FALSE(PlayerSession::CanAddAmmoClips(3));

        // A survivor at zero is put back to the full 60, but the player's 40 is left alone. Ammo
        // and clips last only as long as the mission.
        PlayerSession::OnMissionEnd();
        EXPECT_EQ(fallen->_health, 60);
        EXPECT_FALSE(fallen->_isOnMission);
        EXPECT_EQ(PlayerSession::TryGetPlayerHealth(), 40);
        EXPECT_EQ(PlayerSession::TryGetPlayerAmmo(), std::nullopt);
        EXPECT_EQ(PlayerSession::GetNumPlayerAmmoClips(), 0);
    });
}

TEST_F(PlayerProgress, AnUpgradeNeedsItsLevelsAndSpendsItsResources) {
    // Each row gives the player level, the base level and the cost of leaving one area level.
    // Level 1 waits for player level 2, level 2 for a base level of 2, and level 3 for fuel that
    // was not added; 0 and 4 have no row.
    WriteContent("data/test/Area.json", R"({"type": "HomeBaseAreaData", "_upgradeData": [
        [2, 1, [["WOOD", 3], ["METAL", 1]]], [1, 2, []], [1, 1, [["FUEL", 1]]]]})");
    Play([&] {
        const auto& area = Content::Load<HomeBaseAreaData>("data/test/Area");
        PlayerSession::AddInventoryItem(Item("Wood"), 4);
        PlayerSession::AddInventoryItem(Item("Metal"), 1);
        EXPECT_FALSE(area.CanUpgrade(1));
        PlayerSession::AddPlayerXp(100);
        EXPECT_TRUE(area.CanUpgrade(1));
        for (const int level : {0, 2, 3, 4}) EXPECT_FALSE(area.CanUpgrade(level)) << level;
        EXPECT_EQ(area.GetBaseLevelRequiredForUpgrade(4), HomeBaseAreaData::kNoFurtherUpgrade);

        area.OnAreaUpgraded(1);
        EXPECT_EQ(PlayerSession::GetInventoryResourceAmount(eResourceType::WOOD), 1);
        EXPECT_FALSE(PlayerSession::IsInInventory("item-metal"));
    });
}

TEST_F(PlayerProgress, MissingTablesGiveNothing) {
    WriteContent("data/test/Game.json", R"({"type": "GameData"})");
    Play([&] {
        PlayerSession::AddPlayerXp(500);
        PlayerSession::RemoveInventoryResourceItem(eResourceType::WOOD, 1);
        EXPECT_EQ(PlayerSession::_pPlayerLevel(), 1);
        EXPECT_EQ(PlayerSession::_pGameData()->GetMissionTimeBonus(30), 0);
        EXPECT_EQ(PlayerSession::_pGameData()->GetCharacterName(eCharacterType::COOL_MALE), "undefined");
        EXPECT_TRUE(_log.TakeError("GetCharacterName: data not found for character COOL_MALE"));
    });
}

TEST_F(PlayerProgress, TheTimeBonusIsThatOfTheLastRowReached) {
    WriteContent("data/test/Game.json",
                 R"({"type": "GameData", "_missionTimeBonus": [[60, 300], [120, 200], [300, 100]]})");
    Play([&] {
        // A time takes the bonus of the last row whose time it has reached, so 90 gets 300 and
        // exactly 120 gets 200. At 30 no row is reached and the last row's 100 applies.
        for (const auto& [time, bonus] : {std::pair{30.0f, 100}, {90, 300}, {120, 200}, {400, 100}}) {
            EXPECT_EQ(PlayerSession::_pGameData()->GetMissionTimeBonus(time), bonus) << time;
        }
    });
}

TEST_F(PlayerProgress, ANewSurvivorDrawsALookThatNobodyWears) {
    Play([&] {
        PlayerSession::SetPlayerCharacter(eCharacterType::BIKER_MALE);
        // Looks 1 to 22 and the player's own leave a single free look, which makes the random draw
        // predictable. Once that is worn too, the draw still returns a look, one already in use.
        for (int look = 1; look < 23; ++look) Settle(static_cast<eCharacterType>(look));
        EXPECT_EQ(GlobalDefines::GetUniqueRandomCharacterType(nullptr), eCharacterType::WAITRESS_FEMALE);
        Settle(eCharacterType::WAITRESS_FEMALE);
        EXPECT_EQ(GlobalDefines::GetUniqueRandomCharacterType(nullptr), eCharacterType::BIKER_MALE);
    });
}

TEST_F(PlayerProgress, ATeamLargerThanTheGameAllowsTakesItsFirstMembers) {
    WriteContent("data/test/Game.json", R"({"type": "GameData", "_maxTeamMembers": 2})");
    std::string survivors;
    for (int id = 0; id < 5; ++id)
        survivors += fmt::format(R"({}{{"_id": {}, "_isOnMission": true}})", id ? "," : "", id);
    Store("SK_PsSd", fmt::format(R"({{"_homebaseSurvivorInfo": [{}]}})", survivors));
    Store("McMpSk", R"({"_missionId": "haul"})");
    Play([&] {
        EXPECT_TRUE(_log.Take(LogKind::Warning, "5 survivors are marked as on the mission"));
        const CharacterInfoList team = PlayerSession::GetCharacterInfosForMission();
        ASSERT_EQ(team.size(), 2u);
        EXPECT_EQ(team[1]->_id, 1);
        PlayerSession::Save();
        // The team takes ids 0 and 1 in the order of the record. Those left out stay marked, so
        // saving does not shrink the stored team; id 4 is the last of them.
        EXPECT_THAT(Stored("SK_PsSd"), testing::HasSubstr(R"("_id":4,"_health":100.0,"_xp":0,"_level":1,)"
                                                          R"("_weaponType":2,"_ammo":-1,"_posX":0.0,"_posY":0.0,)"
                                                          R"("_posZ":0.0,"_hasValidPosition":false,"_behaviour":-1,)"
                                                          R"("_isOnMission":true)"));
    });
}

TEST_F(PlayerProgress, AMissionThatRescuedMoreThanTheBaseHoldsKeepsThemAllInItsRecord) {
    WriteContent("data/test/Game.json", R"({"type": "GameData",
        "_characters": [{"_character": "BIKER_MALE"}, {"_character": "NUN_FEMALE"}]})");
    Store("McMpSk", R"({"_missionId": "haul", "_rescuedSurvivorInfo": [
        {"_id": 1001}, {"_id": 1002}, {"_id": 1003}, {"_id": 1004}, {"_id": 1005}]})");
    Play([&] {
        // The table of two characters sets how many the base holds here, so of five rescued two
        // are counted and 5 - 2 = 3 are held back. Saving writes all five again in order.
        EXPECT_TRUE(_log.Take(LogKind::Warning, "the 3 beyond 2 are kept in it"));
        EXPECT_EQ(MissionController::GetNumSurvivorsRescued(), 2);
        MissionController::SaveMissionProgress();
        const Json stored = ParseJson(Stored("McMpSk"));
        ASSERT_EQ(stored["_rescuedSurvivorInfo"].size(), 5u);
        EXPECT_EQ(stored["_rescuedSurvivorInfo"][4]["_id"], 1005);
    });
}

}  // namespace
