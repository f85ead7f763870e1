/*
 * Boots the game into a fresh temporary folder and drives it from outside, one whole frame at a
 * time. The waits all come down to `StepUntil`, which steps until its condition holds or a limit
 * of frames is reached. `SkipToHomeBase` has to come first; after it, `EnterMission` and
 * `LeaveMission` can take turns. A scene change reaches `Step` through a flag that the
 * subscription sets during the frame.
 */
#include "RunningGame.h"

#include <cstdlib>

#include "Measuring.h"
#include "app/startup/InitialisationFacade.h"
#include "engine/Modules.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Errors.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Window.h"
#include "game/meta/data/GameData.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"
#include "game/missions/MissionPool.h"
#include "game/missions/MissionSceneManager.h"
#include "main/Boot.h"

namespace {

// Counted in frames and not in seconds, so that a slow machine or a profiler does not reach the
// limit sooner.
constexpr int kMaxFramesToWait = 3600;

}  // namespace

RunningGame::RunningGame() {
    std::string folder = std::filesystem::temp_directory_path() / "tolven-bench-XXXXXX";
    // `mkdtemp` writes the real name over the six X in place, so `folder` is only usable as a path
    // after this call.
    if (!mkdtemp(folder.data())) throw InvalidOperationError("There is no temporary folder");
    _folder = folder;
    // Has to be set before the window is added, since SDL reads it when its video starts.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    _engine =
        std::make_unique<Engine>(EngineSetup{.clock = std::make_shared<SteppedClock>(SystemClock().UtcDate()),
                                             .store = std::make_shared<KeyValueStore>(_folder / "save.sqlite3"),
                                             .dataFolder = _folder,
                                             .contentRoots = {BuildPaths::Content(), BuildPaths::GeneratedContent()},
                                             .seed = 1});
    // Waiting for the display would put its refresh interval into the measured frame times.
    _engine->Add<Window>(*_engine, WindowOptions{.waitsForVBlank = false});
    // Sources are given voices as on speakers, though nothing mixes them.
    _engine->Provide(AudioDevice::OpenLoopback());
    InstallModules(*_engine);
    BootLayers();
    // Only a change inside `RunFrame` is timed: one during construction sets the flag too, but the
    // next `Step` clears it first.
    Scenes::OnActiveChanged().Subscribe([this](const auto&, const auto&) { _hasLoadedInFrame = true; });
    LoadFirstScene();
}

RunningGame::~RunningGame() {
    // The save store has its file in the folder, so the engine goes before the folder does. Left
    // to the members' own destruction, it would outlive this body.
    _engine.reset();
    std::filesystem::remove_all(_folder);
}

void RunningGame::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        const double start = Measuring::WallMilliseconds();
        _hasLoadedInFrame = false;
        _engine->RunFrame();
        // Takes the whole frame, not the load alone. Loading frames of 300, 480 and 200 ms leave
        // 480.
        if (_hasLoadedInFrame) _slowestLoad = std::max(_slowestLoad, Measuring::WallMilliseconds() - start);
    }
}

void RunningGame::StepUntil(const std::function<bool()>& condition) {
    // The condition is asked before the first step, so one that already holds costs no frame, and
    // it is asked once more after the last step allowed.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kMaxFramesToWait) throw InvalidOperationError("The game is stuck in " + Scenes::Active().Name());
        Step();
    }
}

void RunningGame::StepUntilIn(std::string_view scene) {
    // The scene's name is compared first, so the facade is not asked while another scene is
    // active.
    StepUntil([&] { return Scenes::Active().Name() == scene && InitialisationFacade::_pInstance()->_pHasFinished(); });
}

void RunningGame::SkipToHomeBase() {
    StepUntilIn("CharacterSelect");
    PlayerSession::SetPlayerCharacter(eCharacterType::SHERIFF_MALE);
    FtueController::CompleteAll();
    // One number serves as both character type and id, from 1 up to and including the team's
    // maximum. The team is filled before the home base loads.
    for (int id = 1; id <= PlayerSession::_pGameData()->_pMaxTeamMembers(); ++id) {
        PlayerSession::AddSurvivorToHomebase(
            std::make_shared<CharacterInfo>(static_cast<eCharacterType>(id), id, CharacterInfo::DEFAULT_MAX_HEALTH));
    }
    FrontEndController::LoadScene("HomeBase");
    StepUntilIn("HomeBase");
}

void RunningGame::EnterMission(std::string_view scene) {
    for (Mission* mission : MissionController::_pMissionPool()->_pMissions()) {
        if (mission->_pScene() != scene) continue;
        // The first mission in the pool with this scene is taken. The selection comes before the
        // loadout's start button, and the whole home base team goes along.
        MissionController::OnMissionSelected(mission);
        break;
    }
    ScreenOverlayMissionLoadout::_pInstance()->OnBtnStartMission();
    PlayerSession::OnStartMission(PlayerSession::GetCharacterInfosForHomebase());
    StepUntilIn(scene);
}

void RunningGame::LeaveMission() {
    MissionController::QuitMission();
    StepUntilIn("HomeBase");
}
