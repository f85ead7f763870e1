#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Callgrind.h"
#include "Census.h"
#include "Floor.h"
#include "Horde.h"
#include "Measuring.h"
#include "RunningGame.h"
#include "ShotTally.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/missions/MissionSceneManager.h"

// Measures the real game in its heaviest fight, and prints a "name value" line for each figure.
// tolven_bench [SCENE [PICTURE.png]] measures another mission, and saves the frame that it counted.
// With TOLVEN_BENCH_ONLY=fight it measures only the full fight, which is what a profiler wants to see.
// TOLVEN_BENCH_FRAMES=N shortens the warm-up and each measured fight to N frames, for a slow profiler.
// With --instructions it also runs itself under callgrind, and counts the instructions of the game's and the floor's
// simulation and of one drawn fight frame in one thread, which hold on a loaded machine as times do not.

namespace {

using namespace Measuring;

constexpr HordeSize kFullHorde{100, 20};
constexpr HordeSize kQuarterHorde{25, 5};
constexpr int kWarmUpFrames = 1800;
constexpr int kMeasuredFrames = 1800;
constexpr int kDrawnFrames = 120;
constexpr int kSettledTrips = 5;
constexpr int kTrips = 25;
/// Under callgrind, where a frame takes some fifty times as long.
constexpr int kCountedFrames = 300;
/// Drawn before the counted one, so that it draws with what it needs at hand, as the measured drawn frames do.
constexpr int kFramesBeforeCountedDrawing = 3;

std::string gScene = "MissionDepot";
std::string gPicture;

int Frames(int frames) {
    const char* given = std::getenv("TOLVEN_BENCH_FRAMES");
    const int shortened = given ? std::atoi(given) : 0;
    return shortened > 0 ? std::min(frames, shortened) : frames;
}

struct Figures {
    double simMs, floorMs, quarterMs, p99Ratio, allocations, frameMs, startMs, loadMs, peakRssMb, rssGrowthMb;
    double teamFireRatio, firstFrameMs;
    /// The most that any measured frame made.
    double allocationsMax;
    Census census;
    DrawStats drawn;
};

struct Samples {
    std::vector<double> cpuMs, wallMs, allocations;
};

/// Counts shots, makes a census with a record of each frame and counts instructions only when asked to; the first two
/// outside the measured stretch of each frame.
struct Counting {
    ShotTally* tally = nullptr;
    Census* census = nullptr;
    std::vector<GameFrame>* frames = nullptr;
    bool instructions = false;
};

Samples Fight(RunningGame& game, Horde& horde, int frames, Counting counting = {}) {
    Samples samples;
    if (counting.census) counting.census->Start();
    for (int i = 0; i < frames; ++i) {
        const int kills = horde.Kills();
        horde.Tend();
        const double cpu = CpuMilliseconds(), wall = WallMilliseconds();
        const uint64_t allocations = Allocations();
        if (counting.instructions) Callgrind::Resume();
        game.Step();
        if (counting.instructions) Callgrind::Pause();
        samples.allocations.push_back(static_cast<double>(Allocations() - allocations));
        samples.cpuMs.push_back(CpuMilliseconds() - cpu);
        samples.wallMs.push_back(WallMilliseconds() - wall);
        if (counting.tally) counting.tally->Count();
        if (counting.census) counting.frames->push_back(counting.census->CountGame(horde.Kills() - kills));
    }
    return samples;
}

/// What the player would be told on the way is heard before the fight, so that no dialogue begins in it.
void HearTheWay() {
    for (const Ref<DialogueHandler>& handler : Scenes::FindComponents<DialogueHandler>()) {
        const DialogueData* next = handler ? handler->_pNextDialogueData() : nullptr;
        if (next && next->_pStartAction() == eDialogueStartAction::PLAYER_INTERACTION) handler->StartDialogue();
    }
}

/// Those who wait in the mission join the team before the fight, as the player would rescue them on the way: whether
/// the fight reaches one, and when, would be chance, and one rescued in the measured frames spends them speaking.
void RescueTheWaiting() {
    Player* player = MissionSceneManager::_pInstance()->_pPlayer();
    for (const Ref<Survivor>& survivor : Scenes::FindComponents<Survivor>()) {
        if (survivor && survivor->_pIsWaitingForRescue()) survivor->OnPlayerInteract(player);
    }
}

std::unique_ptr<Horde> StartFight(RunningGame& game, HordeSize size) {
    Graphics::SetDrawsEveryFrame(false);
    game.SkipToHomeBase();
    game.EnterMission(gScene);
    HearTheWay();
    RescueTheWaiting();
    auto horde = std::make_unique<Horde>(size);
    horde->ReadyEveryZombie([&] { game.Step(); });
    Fight(game, *horde, Frames(kWarmUpFrames));
    return horde;
}

/// The drawn frame that `frame_instr_m` counts: one of the heaviest fight, with all drawing in this thread.
void CountDrawnFrame(RunningGame& game, Horde& horde) {
    Graphics::SetDrawsEveryFrame(true);
    Fight(game, horde, kFramesBeforeCountedDrawing);
    Callgrind::Start();
    Fight(game, horde, 1, {.instructions = true});
    Callgrind::Close("frame");
    Callgrind::Stop();
    Graphics::SetDrawsEveryFrame(false);
}

/// The wall time of the first frame drawn after a mission has loaded, with what it draws used for the first time.
double FirstFrameMilliseconds(RunningGame& game) {
    Graphics::SetDrawsEveryFrame(true);
    const double start = WallMilliseconds();
    game.Step();
    Graphics::ShowDrawnFrame();
    const double milliseconds = WallMilliseconds() - start;
    Graphics::SetDrawsEveryFrame(false);
    return milliseconds;
}

void MeasureFullFight(Figures& figures) {
    RunningGame game;
    const auto horde = StartFight(game, kFullHorde);
    const bool counts = Callgrind::IsCounting();
    const int frames = counts ? kCountedFrames : Frames(kMeasuredFrames);
    ShotTally tally;
    std::vector<GameFrame> record;
    record.reserve(frames);
    if (counts) Callgrind::Start();
    const Samples samples = Fight(game, *horde, frames, {&tally, &figures.census, &record, counts});
    if (counts) Callgrind::Close("game");
    figures.teamFireRatio = tally.TeamFireRatio();
    figures.simMs = Mean(samples.cpuMs);
    figures.p99Ratio = Percentile(samples.cpuMs, 0.99) / Percentile(samples.cpuMs, 0.5);
    figures.allocations = Percentile(samples.allocations, 0.5);
    figures.allocationsMax = Percentile(samples.allocations, 1);
    const Vector3 team = MissionSceneManager::_pInstance()->_pPlayer()->_pPosition();
    figures.floorMs = Mean(MeasureFloor(kFullHorde, team, record, figures.census));
    if (counts) return CountDrawnFrame(game, *horde);

    Graphics::SetDrawsEveryFrame(true);
    figures.frameMs = Percentile(Fight(game, *horde, kDrawnFrames).wallMs, 0.5);
    figures.drawn = Graphics::LastFrameStats();
    figures.peakRssMb = PeakResidentMegabytes();
    if (!gPicture.empty()) Graphics::Capture().SavePng(gPicture);
}

void MeasureQuarterFight(Figures& figures) {
    RunningGame game;
    const auto horde = StartFight(game, kQuarterHorde);
    const bool counts = Callgrind::IsCounting();
    if (counts) Callgrind::Start();
    figures.quarterMs =
        Mean(Fight(game, *horde, counts ? kCountedFrames : Frames(kMeasuredFrames), {.instructions = counts}).cpuMs);
    if (counts) Callgrind::Close("quarter");
}

/// The last frames of each visit are drawn, so that what the graphics device holds counts too.
void MeasureStartAndTrips(Figures& figures) {
    const double start = WallMilliseconds();
    RunningGame game;
    game.StepUntilIn("CharacterSelect");
    figures.startMs = WallMilliseconds() - start;

    Graphics::SetDrawsEveryFrame(false);
    game.SkipToHomeBase();
    double settled = 0;
    for (int trip = 1; trip <= kTrips; ++trip) {
        game.EnterMission(gScene);
        if (trip == 1) figures.firstFrameMs = FirstFrameMilliseconds(game);
        game.Step(kDrawnFrames);
        Graphics::Capture();
        game.LeaveMission();
        game.Step(kDrawnFrames);
        Graphics::Capture();
        if (trip == kSettledTrips) settled = ResidentMegabytes();
    }
    figures.rssGrowthMb = ResidentMegabytes() - settled;
    figures.loadMs = game.SlowestLoadMilliseconds();
    figures.peakRssMb = std::max(figures.peakRssMb, PeakResidentMegabytes());
}

/// The game keeps class-wide state, so each run of it needs a process.
bool RunApart(void (*measure)(Figures&), Figures& figures) {
    if (fork() == 0) _exit(Log::Guard(nullptr, [&] { measure(figures); }) ? EXIT_SUCCESS : EXIT_FAILURE);
    int status = 0;
    wait(&status);
    return status == 0;
}

void PrintLine(const char* name, double value) { fmt::print("{} {:g}\n", name, std::round(value * 100) / 100); }

void Print(const Figures& f) {
    const Census& c = f.census;
    const std::pair<const char*, double> lines[] = {{"sim_ms", f.simMs},
                                                    {"floor_ms", f.floorMs},
                                                    {"sim_ratio", f.simMs / f.floorMs},
                                                    {"growth", f.simMs / f.quarterMs},
                                                    {"p99_ratio", f.p99Ratio},
                                                    {"allocations", f.allocations},
                                                    {"allocations_max", f.allocationsMax},
                                                    {"triangles", f.drawn.triangles},
                                                    {"draw_calls", f.drawn.calls},
                                                    {"frame_ms", f.frameMs},
                                                    {"start_ms", f.startMs},
                                                    {"load_ms", f.loadMs},
                                                    {"peak_rss_mb", f.peakRssMb},
                                                    {"rss_growth_mb", f.rssGrowthMb},
                                                    {"team_fire_ratio", f.teamFireRatio},
                                                    {"moving_colliders", c.PerFrame(c.movingColliders)},
                                                    {"casts", c.PerFrame(c.rays + c.spheres)},
                                                    {"awake_bodies", c.PerFrame(c.awakeBodies)},
                                                    {"floor_awake_bodies", c.PerFloorFrame(c.floorAwakeBodies)},
                                                    {"first_frame_ms", f.firstFrameMs}};
    for (const auto& [name, value] : lines) PrintLine(name, value);
}

/// Per frame, in millions.
void PrintInstructions(const std::map<std::string, double>& counts) {
    const double game = counts.at("game") / kCountedFrames / 1e6, floor = counts.at("floor") / kCountedFrames / 1e6;
    PrintLine("sim_instr_m", game);
    PrintLine("floor_instr_m", floor);
    PrintLine("sim_instr_ratio", game / floor);
    PrintLine("frame_instr_m", counts.at("frame") / 1e6);
    PrintLine("growth_instr", counts.at("game") / counts.at("quarter"));
}

/// Runs the full and the quarter fight again under callgrind, drawing in one thread.
std::map<std::string, double> CountInstructions() {
    setenv("LP_NUM_THREADS", "0", 1);
    unsetenv("TOLVEN_BENCH_ONLY");
    return Callgrind::CountApart({gScene});
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> positional;
    bool countsInstructions = false;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--instructions") {
            countsInstructions = true;
        } else {
            positional.emplace_back(argv[i]);
        }
    }
    if (!positional.empty()) gScene = positional[0];
    if (positional.size() > 1) gPicture = positional[1];
    auto& figures = *static_cast<Figures*>(
        mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const char* only = std::getenv("TOLVEN_BENCH_ONLY");
    const bool fightOnly = only && std::string_view(only) == "fight";
    const int measures = fightOnly ? 1 : Callgrind::IsCounting() ? 2 : 3;
    const std::array<void (*)(Figures&), 3> all = {MeasureFullFight, MeasureQuarterFight, MeasureStartAndTrips};
    for (int i = 0; i < measures; ++i) {
        if (!RunApart(all[i], figures)) return EXIT_FAILURE;
    }
    if (Callgrind::IsCounting()) return EXIT_SUCCESS;
    Print(figures);
    if (countsInstructions) PrintInstructions(CountInstructions());
    return EXIT_SUCCESS;
}
