#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include "Census.h"
#include "Floor.h"
#include "Horde.h"
#include "Measuring.h"
#include "RunningGame.h"
#include "ShotTally.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "game/characters/player/Player.h"
#include "game/missions/MissionSceneManager.h"

// Measures the real game in its heaviest fight, and prints a "name value" line for each figure.
// tolven_bench [SCENE [PICTURE.png]] measures another mission, and saves the frame that it counted.
// With TOLVEN_BENCH_ONLY=fight it measures only the full fight, which is what a profiler wants to see.
// TOLVEN_BENCH_FRAMES=N shortens the warm-up and each measured fight to N frames, for a slow profiler.

namespace {

using namespace Measuring;

constexpr HordeSize kFullHorde{100, 20};
constexpr HordeSize kQuarterHorde{25, 5};
constexpr int kWarmUpFrames = 1800;
constexpr int kMeasuredFrames = 1800;
constexpr int kDrawnFrames = 120;
constexpr int kSettledTrips = 5;
constexpr int kTrips = 25;

std::string gScene = "MissionDepot";
std::string gPicture;

int Frames(int frames) {
    const char* given = std::getenv("TOLVEN_BENCH_FRAMES");
    const int shortened = given ? std::atoi(given) : 0;
    return shortened > 0 ? std::min(frames, shortened) : frames;
}

struct Figures {
    double simMs, floorMs, quarterMs, p99Ratio, allocations, frameMs, startMs, loadMs, peakRssMb, rssGrowthMb;
    double teamFireRatio;
    Census census;
    DrawStats drawn;
};

struct Samples {
    std::vector<double> cpuMs, wallMs, allocations;
};

/// Counts shots and makes a census only when asked to, and outside the measured stretch of each frame.
struct Counting {
    ShotTally* tally = nullptr;
    Census* census = nullptr;
};

Samples Fight(RunningGame& game, Horde& horde, int frames, Counting counting = {}) {
    Samples samples;
    if (counting.census) counting.census->Start();
    for (int i = 0; i < frames; ++i) {
        horde.Tend();
        const double cpu = CpuMilliseconds(), wall = WallMilliseconds();
        const uint64_t allocations = Allocations();
        game.Step();
        samples.allocations.push_back(static_cast<double>(Allocations() - allocations));
        samples.cpuMs.push_back(CpuMilliseconds() - cpu);
        samples.wallMs.push_back(WallMilliseconds() - wall);
        if (counting.tally) counting.tally->Count();
        if (counting.census) counting.census->CountGame();
    }
    return samples;
}

std::unique_ptr<Horde> StartFight(RunningGame& game, HordeSize size) {
    Graphics::SetDrawsEveryFrame(false);
    game.SkipToHomeBase();
    game.EnterMission(gScene);
    auto horde = std::make_unique<Horde>(size);
    Fight(game, *horde, Frames(kWarmUpFrames));
    return horde;
}

void MeasureFullFight(Figures& figures) {
    RunningGame game;
    const auto horde = StartFight(game, kFullHorde);
    ShotTally tally;
    const int killsBefore = horde->Kills();
    const Samples samples = Fight(game, *horde, Frames(kMeasuredFrames), {&tally, &figures.census});
    const int kills = std::max(1, horde->Kills() - killsBefore);
    figures.teamFireRatio = tally.TeamFireRatio();
    figures.simMs = Mean(samples.cpuMs);
    figures.p99Ratio = Percentile(samples.cpuMs, 0.99) / Percentile(samples.cpuMs, 0.5);
    figures.allocations = Percentile(samples.allocations, 0.5);
    const Vector3 team = MissionSceneManager::_pInstance()->_pPlayer()->_pPosition();
    const int framesBetweenKills = std::max(1, Frames(kMeasuredFrames) / kills);
    figures.floorMs = Mean(MeasureFloor(kFullHorde, framesBetweenKills, team, Frames(kMeasuredFrames), figures.census));

    Graphics::SetDrawsEveryFrame(true);
    figures.frameMs = Percentile(Fight(game, *horde, kDrawnFrames).wallMs, 0.5);
    figures.drawn = Graphics::LastFrameStats();
    figures.peakRssMb = PeakResidentMegabytes();
    if (!gPicture.empty()) Graphics::Capture().SavePng(gPicture);
}

void MeasureQuarterFight(Figures& figures) {
    RunningGame game;
    const auto horde = StartFight(game, kQuarterHorde);
    figures.quarterMs = Mean(Fight(game, *horde, Frames(kMeasuredFrames)).cpuMs);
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

void Print(const Figures& f) {
    const Census& c = f.census;
    const std::pair<const char*, double> lines[] = {{"sim_ms", f.simMs},
                                                    {"floor_ms", f.floorMs},
                                                    {"sim_ratio", f.simMs / f.floorMs},
                                                    {"growth", f.simMs / f.quarterMs},
                                                    {"p99_ratio", f.p99Ratio},
                                                    {"allocations", f.allocations},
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
                                                    {"floor_awake_bodies", c.PerFloorFrame(c.floorAwakeBodies)}};
    for (const auto& [name, value] : lines) fmt::print("{} {:g}\n", name, std::round(value * 100) / 100);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1) gScene = argv[1];
    if (argc > 2) gPicture = argv[2];
    auto& figures = *static_cast<Figures*>(
        mmap(nullptr, sizeof(Figures), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    const char* only = std::getenv("TOLVEN_BENCH_ONLY");
    const bool fightOnly = only && std::string_view(only) == "fight";
    for (const auto measure : {MeasureFullFight, MeasureQuarterFight, MeasureStartAndTrips}) {
        if (!RunApart(measure, figures)) return EXIT_FAILURE;
        if (fightOnly) break;
    }
    Print(figures);
    return EXIT_SUCCESS;
}
