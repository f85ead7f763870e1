/*
 * Holds each unlocked mission against the scene it names, using the loaded content alone.
 * CheckMissions finds the scene, and without one it goes no further with that mission. CheckRig
 * then counts what the scene must have once, and CheckSteps goes through the steps in order,
 * handing each to CheckPins and each of its objectives to CheckObjective. What counts toward an
 * objective, and how many it takes, comes from Targets, so these checks agree with those of the
 * routes. Mistakes gather in the Inspection, and most checks go on after one.
 */
#include "main/check/Rules.h"

#include <algorithm>
#include <optional>
#include <string>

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

// The size is tested before the first wave is read, so a spawner without waves fails the check
// instead of reading past the end. An interval of 0.5 passes and one of 0.6 does not.
void CheckKillTarget(Inspection& inspection, const Component& spawner) {
    const auto& waves = Fields::Get<std::vector<ZombieSpawner::ZombieWave>>(spawner, "_spawnWaves");
    const bool isOneWave = waves.size() == 1 && waves[0]._amount > 0 && !Fields::Get<bool>(spawner, "_isCyclic");
    inspection.Expect(isOneWave && waves[0]._interval <= kLongestQuickInterval, spawner,
                      "a kill objective needs one quick wave, with an _interval of at most {}", kLongestQuickInterval);
}

void CheckObjective(Inspection& inspection, const Mission& mission, const Scene& scene, const Objective& objective) {
    const std::string& text = objective._objectiveText;
    // A RAID stops here: Targets::Of gives it no targets while Targets::Needed gives 1, so going
    // on would note a second mistake for the same cause.
    if (!inspection.Expect(objective._type != eMissionType::RAID, mission, "\"{}\": nothing completes a RAID", text)) {
        return;
    }
    const std::vector targets = Targets::Of(objective, scene);
    const int needed = Targets::Needed(objective);
    // The signed size keeps the comparison with an int free of surprises should the amount in the
    // content be negative.
    inspection.Expect(std::ssize(targets) >= needed, mission, "\"{}\" needs {}, and the scene has {}", text, needed,
                      targets.size());
    // Nobody can be hurt in the tutorial.
    if (objective._type == eMissionType::RESCUE && !mission._pIsFtue()) {
        // Tests for equality so that a shortage, noted just above, is not noted twice. With 3
        // needed, 2 survivors give the mistake above, 3 give this one and 4 give none.
        inspection.Expect(std::ssize(targets) != needed, mission, "\"{}\" has no survivor to spare", text);
    }
    if (objective._type != eMissionType::KILL_SPAWNER_ZOMBIES) return;
    // Several spawners may carry the id of the objective, and each has to pass.
    for (const Component* spawner : targets) CheckKillTarget(inspection, *spawner);
}

bool LeadsTo(const Mission::MissionStep& step, eLocation location) {
    return std::ranges::any_of(step._objectives, [&](const Objective& objective) {
        return objective._type == eMissionType::REACH_LOCATION && objective._location == location;
    });
}

/// What the HUD's pins point at for an objective, as a name for the kind; none for an objective without pins.
std::optional<std::string> PinnedKind(const Objective& objective) {
    // The names are compared with each other and not shown, so they need only differ between
    // kinds. Killing falls to the default and takes no part in the checks of pins.
    switch (objective._type) {
        case eMissionType::RESCUE: return "survivors";
        case eMissionType::GATHER_RESOURCES: return EnumName(objective._resources._resourceType);
        case eMissionType::REACH_LOCATION: return EnumName(objective._location);
        default: return std::nullopt;
    }
}

/// The pins all look alike, and a step points them at every target of its objectives, done ones too. So a step sends
/// them to one kind of thing, and an objective that shares its step leaves none behind once it is done.
void CheckPins(Inspection& inspection, const Mission& mission, const Scene& scene, const Mission::MissionStep& step) {
    const Objective* pinned = nullptr;
    for (const Objective& objective : step._objectives) {
        const std::optional kind = PinnedKind(objective);
        if (!kind) continue;
        if (pinned) {
            // Each pinned objective is compared with the pinned one before it. That is enough to
            // find a mixed step, as equal neighbours all the way mean one kind throughout.
            // Objectives without pins in between are passed over.
            inspection.Expect(PinnedKind(*pinned) == kind, mission,
                              "\"{}\" and \"{}\" share a step, so its pins point at two kinds of thing",
                              pinned->_objectiveText, objective._objectiveText);
        }
        pinned = &objective;
        // A lone objective leaves no other to keep its step going, so its spare targets do no
        // harm. This comes after the comparison of kinds, which REACH_LOCATION still has to pass.
        if (step._objectives.size() == 1 || objective._type == eMissionType::REACH_LOCATION) continue;
        // With 5 pickups for an objective that needs 3, spare is 2 and is noted. A negative number
        // is a shortage, which CheckObjective reports.
        const auto spare = std::ssize(Targets::Of(objective, scene)) - Targets::Needed(objective);
        inspection.Expect(spare <= 0, mission,
                          "\"{}\": {} more than it needs keep their pins once it is done, while its step goes on",
                          objective._objectiveText, spare);
    }
}

void CheckSteps(Inspection& inspection, const Mission& mission, const Scene& scene) {
    // An empty list is noted and the loop below then does nothing.
    inspection.Expect(!mission._pMissionSteps().empty(), mission, "has no steps");
    const Mission::MissionStep* previous = nullptr;
    for (const Mission::MissionStep& step : mission._pMissionSteps()) {
        inspection.Expect(!step._objectives.empty(), mission, "a step without objectives never completes");
        CheckPins(inspection, mission, scene, step);
        for (const Objective& objective : step._objectives) {
            CheckObjective(inspection, mission, scene, objective);
            // The first step has none before it to compare with.
            if (!previous || objective._type != eMissionType::REACH_LOCATION) continue;
            inspection.Expect(!LeadsTo(*previous, objective._location), mission, "{} serves two steps in a row",
                              EnumName(objective._location));
        }
        // Set after the objectives are done, so that they are compared with the step before and
        // not with their own.
        previous = &step;
    }
}

// AllIn takes in inactive components too, so a second manager or surface that is switched off
// still counts as one too many.
void CheckRig(Inspection& inspection, const Scene& scene) {
    inspection.Expect(AllIn<MissionSceneManager>(scene).size() == 1, scene, "a mission needs one MissionSceneManager");
    inspection.Expect(AllIn<NavMeshSurface>(scene).size() == 1, scene, "a mission needs one NavMeshSurface");
}

}  // namespace

void Rules::CheckMissions(Inspection& inspection) {
    for (const Mission* mission : inspection.Assets<Mission>()) {
        if (mission->_pIsLocked()) continue;
        const Scene* scene = inspection.FindScene(mission->_pScene());
        // Expect gives the condition back, which keeps a null scene from being dereferenced below.
        if (!inspection.Expect(scene, *mission, "there is no scene \"{}\"", mission->_pScene())) continue;
        CheckRig(inspection, *scene);
        CheckSteps(inspection, *mission, *scene);
    }
}
