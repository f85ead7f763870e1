#include "main/check/Rules.h"

#include <algorithm>

#include "engine/navigation/NavMeshSurface.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/missions/MissionSceneManager.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "main/check/Targets.h"

namespace {

using Targets::Objective;

/// The last of a wave must have risen before all the others can have fallen.
constexpr float kLongestQuickInterval = 0.5f;

void CheckKillTarget(Inspection& inspection, const Component& spawner) {
    const auto& waves = Fields::Get<std::vector<ZombieSpawner::ZombieWave>>(spawner, "_spawnWaves");
    const bool isOneWave = waves.size() == 1 && waves[0]._amount > 0 && !Fields::Get<bool>(spawner, "_isCyclic");
    inspection.Expect(isOneWave && waves[0]._interval <= kLongestQuickInterval, spawner,
                      "a kill objective needs one quick wave, with an _interval of at most {}", kLongestQuickInterval);
}

void CheckObjective(Inspection& inspection, const Mission& mission, const Scene& scene, const Objective& objective) {
    const std::string& text = objective._objectiveText;
    if (!inspection.Expect(objective._type != eMissionType::RAID, mission, "\"{}\": nothing completes a RAID", text)) {
        return;
    }
    const std::vector targets = Targets::Of(objective, scene);
    const int needed = Targets::Needed(objective);
    inspection.Expect(std::ssize(targets) >= needed, mission, "\"{}\" needs {}, and the scene has {}", text, needed,
                      targets.size());
    // Nobody can be hurt in the tutorial.
    if (objective._type == eMissionType::RESCUE && !mission._pIsFtue()) {
        inspection.Expect(std::ssize(targets) != needed, mission, "\"{}\" has no survivor to spare", text);
    }
    if (objective._type != eMissionType::KILL_SPAWNER_ZOMBIES) return;
    for (const Component* spawner : targets) CheckKillTarget(inspection, *spawner);
}

bool LeadsTo(const Mission::MissionStep& step, eLocation location) {
    return std::ranges::any_of(step._objectives, [&](const Objective& objective) {
        return objective._type == eMissionType::REACH_LOCATION && objective._location == location;
    });
}

void CheckSteps(Inspection& inspection, const Mission& mission, const Scene& scene) {
    inspection.Expect(!mission._pMissionSteps().empty(), mission, "has no steps");
    const Mission::MissionStep* previous = nullptr;
    for (const Mission::MissionStep& step : mission._pMissionSteps()) {
        inspection.Expect(!step._objectives.empty(), mission, "a step without objectives never completes");
        for (const Objective& objective : step._objectives) {
            CheckObjective(inspection, mission, scene, objective);
            if (!previous || objective._type != eMissionType::REACH_LOCATION) continue;
            inspection.Expect(!LeadsTo(*previous, objective._location), mission, "{} serves two steps in a row",
                              EnumName(objective._location));
        }
        previous = &step;
    }
}

void CheckRig(Inspection& inspection, const Scene& scene) {
    inspection.Expect(AllIn<MissionSceneManager>(scene).size() == 1, scene, "a mission needs one MissionSceneManager");
    inspection.Expect(AllIn<NavMeshSurface>(scene).size() == 1, scene, "a mission needs one NavMeshSurface");
}

}  // namespace

void Rules::CheckMissions(Inspection& inspection) {
    for (const Mission* mission : inspection.Assets<Mission>()) {
        if (mission->_pIsLocked()) continue;
        const Scene* scene = inspection.FindScene(mission->_pScene());
        if (!inspection.Expect(scene, *mission, "there is no scene \"{}\"", mission->_pScene())) continue;
        CheckRig(inspection, *scene);
        CheckSteps(inspection, *mission, *scene);
    }
}
