/*
 * Plays whole launches of the game from a test. SetUp writes a small mission pool and a tutorial
 * scene. PlayFrom and PlayBare then hand a launch to Launch and create the touch input in _hands
 * just before the test's body, so Press, WalkTo and the taps work inside such a body and nowhere
 * else. Settle is a launch of its own that saves progress, and a test calls it before PlayFrom so
 * that the next launch finds that progress stored.
 */
#include "game/meta/CampFixture.h"

#include "app/startup/Facades.h"
#include "game/characters/player/Player.h"
#include "game/meta/data/InventoryItemData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "presentation/screens/ScreenFacade.h"

namespace {

// The rescue step asks for three survivors, which is how many kTutorial places: the one with the
// id "first" and the two listed under "at". Change both together, or the step can no longer match
// the scene.
constexpr char kMissions[] = R"({"type": "MissionPool", "_missions": [
  {"_id": "tutorial", "_isFtue": true, "_scene": "MissionFtue", "_xpCompleteBonus": 100, "_missionSteps": [
    {"_objectives": [{"_objectiveText": "Rescue", "_type": "RESCUE", "_numSurvivors": 3}]},
    {"_objectives": [{"_objectiveText": "Get home", "_type": "REACH_LOCATION", "_location": "HOME_BASE"}]},
    {"_objectives": [{"_objectiveText": "Go on", "_type": "REACH_LOCATION", "_location": "WAREHOUSE"}]}]}]})";

// "#first" points the scene manager at the survivor with that id. The location at 24 keeps its
// template's settings, while the one at 30 is overridden to WAREHOUSE, the target of the mission's
// last step.
constexpr char kTutorial[] = R"({"objects": [
  {"template": "templates/props/Ground"},
  {"template": "templates/world/MissionRig", "overrides": {
    "Navigation": {"position": [0, 0, 12], "components": {"NavMeshSurface": {"_size": [20, 20, 50]}}}}},
  {"name": "Tutorial", "components": {
    "InitialFtueSceneManager": {
      "_survivor": "#first", "_givePlayerAmmoEventListener": "data/events/GiveAmmoListener",
      "_playerDialogueData": {"_dialogue": [{"_dialogueText": ["My head.", "A spare clip!"], "_blockMovement": true,
                                             "_onCompleteEventBroadcaster": "data/events/GiveAmmo"}]}},
    "InitialisationProxy": {"_targetScript": ".:InitialFtueSceneManager"}}},
  {"template": "templates/characters/Survivor", "id": "first", "position": [0, 0, 6], "children": [
    {"name": "Dialogue", "components": {"DialogueHandler": {"_handlerId": "First", "_dialogueData": [
      {"_startAction": "PLAYER_INTERACTION", "_dialogue": [{"_dialogueText": ["Take me along."]}]}]}}}]},
  {"template": "templates/characters/Survivor", "at": [[0, 0, 12], [0, 0, 18]]},
  {"template": "templates/world/Location", "position": [0, 0, 24]},
  {"template": "templates/world/Location", "position": [0, 0, 30],
   "components": {"MissionObjectiveLocation": {"_location": "WAREHOUSE"}}}]})";

constexpr float kStickReach = 200;
constexpr float kArrivalDistance = 0.3f;
constexpr float kClickSeconds = 0.35f;

}  // namespace

void CampFixture::SetUp() {
    GameTest::SetUp();
    WriteContent("data/missions/MissionPool.json", kMissions);
    WriteContent("scenes/MissionFtue.json", kTutorial);
}

void CampFixture::PlayFrom(const std::string& scene, const std::function<void()>& body, Ending ending) {
    const auto launch = [&] {
        // The game has to run before the touches exist. A failed ASSERT inside this lambda returns
        // from the lambda alone, so the body is skipped when the scene is not reached, while a
        // failure inside the body still lets _hands be reset.
        StartGame();
        ASSERT_TRUE(StepUntilIn(scene)) << "The start led to " << Scenes::Active().Name();
        _hands.emplace();
        body();
        _hands.reset();
    };
    Launch(launch, ending);
}

void CampFixture::PlayBare(const std::function<void()>& body) {
    Launch([&] {
        // A fatal failure inside StartServices would return from that function alone. The wrapper
        // stops the lambda as well, so the body does not run without services.
        ASSERT_NO_FATAL_FAILURE(StartServices());
        _hands.emplace();
        body();
        _hands.reset();
    });
}

void CampFixture::Settle(const std::function<void()>& change) {
    PlayBare([&] {
        PlayerSession::SetPlayerCharacter(eCharacterType::SHERIFF_MALE);
        FtueController::CompleteAll();
        // Runs after the defaults, so it can replace them, and before Save, so that what it alters
        // is stored too.
        if (change) change();
        PlayerSession::Save();
    });
}

bool CampFixture::Shows(std::string_view screen) {
    return Ref(Facades<ScreenFacade>::Instance()->FindScreen(screen))->_pIsShowing();
}

SceneObject& CampFixture::Part(std::string_view screen, std::string_view name) {
    return *Ref(Ref(Facades<ScreenFacade>::Instance()->FindScreen(screen))->Object().FindDescendant(name));
}

Player& CampFixture::ThePlayer() { return *Ref(Scenes::FindComponent<Player>()); }

void CampFixture::AddSurvivors(int firstLook, int count) {
    // Looks are consecutive: a firstLook of 3 and a count of 2 add the looks 3 and 4. A count of
    // zero adds nobody.
    for (int look = firstLook; look < firstLook + count; ++look) {
        PlayerSession::AddSurvivorToHomebase(std::make_shared<CharacterInfo>(eCharacterType{look}, 0, 100));
    }
}

void CampFixture::AddItem(const std::string& name, int amount) {
    PlayerSession::AddInventoryItem(&Content::Load<InventoryItemData>("data/items/" + name), amount);
}

void CampFixture::Press(std::string_view screen, std::string_view button) {
    // Looked up before the wait, so the button must already exist in the screen, even if it cannot
    // be tapped yet.
    const SceneObject& target = Part(screen, button);
    const auto isReady = [&] {
        return !Facades<ScreenFacade>::Instance()->_pIsAnyScreenTweening() && Touches::CanTap(target);
    };
    ASSERT_TRUE(StepUntil(isReady)) << screen << " " << button;
    _hands->Tap(target);
    StepSeconds(kClickSeconds);
}

void CampFixture::WalkTo(float x, float z) {
    const SceneObject& stick = Part("ScreenLayerJoystick", "Move");
    ASSERT_TRUE(StepUntil([&] { return Touches::CanTap(stick); }));
    // Held as a Ref and tested in each round of the loop, so the walk ends if the player goes away
    // on the way.
    const Ref<Player> player = &ThePlayer();
    _hands->Down(stick);
    for (int frame = 0; player && Shows("ScreenLayerJoystick"); ++frame) {
        // The offset on the ground, x and z, becomes the stick's x and y. From the origin to (3,
        // 4) the length is 5, the direction is (0.6, 0.8), and the finger goes 120 across and 160
        // up from the centre.
        const Vector2 way{x - player->_pPosition().x, z - player->_pPosition().z};
        if (way.Length() < kArrivalDistance) break;
        ASSERT_LT(frame, 1000) << "The way to " << x << ", " << z << " is blocked.";
        _hands->MoveTo(Touches::CentreOf(stick) + way.Normalized() * kStickReach);
    }
    _hands->Up();
}

void CampFixture::TapScreen() { _hands->Tap({640, 480}); }

void CampFixture::TapThroughDialogue() {
    ASSERT_TRUE(StepUntil(DialogueHandler::_pIsAnyDialogueShowing));
    // A line that is still being typed takes two taps, one to finish the typing and one to dismiss
    // it, so the count of taps can exceed the count of lines.
    for (int taps = 0; DialogueHandler::_pIsAnyDialogueShowing(); ++taps) {
        ASSERT_LT(taps, 200) << "The dialogue does not end.";
        Step(10);
        TapScreen();
    }
}
