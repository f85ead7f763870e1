/*
 * Launches the app over a few small content files, so that tests of progress, items and missions
 * do not depend on the game's own tables. SetUp writes the files, Boot registers the types and
 * starts the app frame, and Play runs the start-up jobs before the test's body. Tests can pass
 * text from one launch to the next through the key-value store, which Store writes and Stored
 * reads.
 */
#include "game/ProgressFixture.h"

#include "app/AppFrame.h"
#include "engine/content/Content.h"
#include "engine/platform/KeyValueStore.h"
#include "game/GameTypes.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/session/PlayerSession.h"
#include "game/missions/MissionController.h"
#include "game/missions/MissionPool.h"
#include "savedata/SaveDataFacade.h"
#include "services/analytics/AnalyticsTypes.h"

void ProgressFixture::SetUp() {
    EngineTest::SetUp();
    // The player and the survivor templates both point at this data, so a change to the health of
    // 80 reaches both.
    WriteContent("data/test/Hero.json", R"({"type": "CharacterData", "_maxHealth": 80})");
    WriteContent("templates/test/Player.json",
                 R"({"tag": "Player", "components": {"Player": {"_data": "data/test/Hero"}}})");
    WriteContent("templates/test/Survivor.json", R"({"components": {"Survivor": {"_data": "data/test/Hero"}}})");
    WriteContent("data/test/Wood.json", R"({"type": "InventoryItemData", "_id": "item-wood",
        "_itemType": "RESOURCE", "_resourceType": "WOOD"})");
    WriteContent("data/test/Metal.json", R"({"type": "InventoryItemData", "_id": "item-metal",
        "_itemType": "RESOURCE", "_resourceType": "METAL"})");
    // The game data below lists wood and metal but not the keycard, which leaves one item that
    // Item can load and the list lacks.
    WriteContent("data/test/Keycard.json",
                 R"({"type": "InventoryItemData", "_id": "item-keycard", "_itemType": "KEYCARD"})");
    WriteContent("data/test/Game.json", R"({"type": "GameData",
        "_playerPrefab": "templates/test/Player", "_suvivorPrefab": "templates/test/Survivor",
        "_playerLevels": [[2, 100], [3, 120]], "_missionTimeBonus": [[0, 20], [60, 5]], "_zombieBonus": [["FAST", 8, 3]],
        "_inventoryItems": ["data/test/Wood", "data/test/Metal"]})");
    // "rescue" gives no name or bonus, and its single step holds two objectives of the same type
    // that ask for different counts, 1 and 3.
    WriteContent("data/test/Missions.json", R"({"type": "MissionPool", "_missions": [
        {"type": "Mission", "_id": "haul", "_name": "Haul", "_xpCompleteBonus": 50, "_missionSteps": [
            {"_changeZombiePhaseTo": "TWO", "_objectives": [
                {"_type": "GATHER_RESOURCES", "_resources": ["WOOD", 2]},
                {"_type": "GATHER_RESOURCES", "_resources": ["METAL", 1]},
                {"_type": "REACH_LOCATION", "_location": "WAREHOUSE"}]},
            {"_objectives": [{"_type": "REACH_LOCATION", "_location": "HOME_BASE"}]}]},
        {"type": "Mission", "_id": "rescue", "_missionSteps": [{"_objectives": [
            {"_type": "RESCUE", "_numSurvivors": 1}, {"_type": "RESCUE", "_numSurvivors": 3}]}]}]})");
}

// The content files name their types as strings, so the types have to be registered before
// anything loads such a file.
void ProgressFixture::Boot() {
    RegisterAppTypes();
    RegisterAnalyticsTypes();
    RegisterGameTypes();
    StartAppFrame();
}

void ProgressFixture::RunStartUpJobs() {
    SceneObject& jobs = Spawn(R"({"components": {
        "KorviScriptableObjectReference": {"_scriptableObjects": ["data/test/Game"]},
        "PlayerSession": {"_playerData": "data/test/Hero"},
        "MissionController": {"_missionPool": "data/test/Missions"}}})");
    // The loop picks the jobs by interface, so a component that is no job is passed over. Each job
    // has to finish in its first update, as it gets no second one here.
    for (InitialisationProxy::ITarget* job : jobs.GetComponents<InitialisationProxy::ITarget>()) {
        job->OnStartInitialising();
        EXPECT_EQ(job->OnUpdateInitialising(), InitialisationState::FINISHED);
    }
    Step();
}

void ProgressFixture::Play(const std::function<void()>& body, Ending ending) {
    // The lambda holds the body by reference, so it must not be kept beyond this call.
    const auto run = [&] {
        RunStartUpJobs();
        body();
    };
    Launch(run, ending);
}

void ProgressFixture::Store(const std::string& key, const std::string& text) {
    // This is a launch of its own without the start-up jobs, so no session or mission controller
    // is there to write over the text.
    Launch([&] { SaveDataFacade::SetString(key, text); });
}

// Reads the engine's store directly, past the facade that Store writes through.
std::string ProgressFixture::Stored(const std::string& key) const { return _engine->Store().GetString(key); }

InventoryItemData* ProgressFixture::Item(const std::string& name) {
    return &Content::Load<InventoryItemData>("data/test/" + name);
}

// Uses the pool that the mission controller was given by the start-up jobs, so call it from within
// the body of Play.
Mission* ProgressFixture::FindMission(const std::string& id) {
    return MissionController::_pMissionPool()->FindMission(id);
}
