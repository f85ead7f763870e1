/*
 * Walks each unlocked mission from its start point, step by step, and notes what the player could
 * not get to or could use up too soon. CheckRoutes sets up a Walkthrough, which knows the ground,
 * doors, keys and phases, and RouteCheck asks it about the targets of each step. The walk has a
 * state that moves forward with every step, so the order of calls matters: some questions must be
 * asked before a step begins and others after. Missions without a scene, a manager or a surface
 * are passed over.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "engine/navigation/NavMeshSurface.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/AmmoPickup.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "main/check/Targets.h"
#include "main/check/Walkthrough.h"

namespace {

using Targets::Objective;

/// Follows one mission through its scene.
class RouteCheck {
public:
    // Keeps references to all four, so they must outlive the check. The walk is changed by it and
    // has to be a fresh one.
    RouteCheck(Inspection& inspection, const Mission& mission, const Scene& scene, Walkthrough& walk)
        : _inspection(inspection), _mission(mission), _scene(scene), _walk(walk) {}

    // A step begins in the phase that the step before changes to, and the first in ONE. The checks
    // at the end come after the loop because CouldUse answers for the whole walk so far.
    void Run() {
        eZombiePhase phase = eZombiePhase::ONE;
        for (const Mission::MissionStep& step : _mission._pMissionSteps()) {
            CheckStep(step, phase);
            phase = step._changeZombiePhaseTo;
            // Replaced after CheckStep, which still needs the arrival that ended the step before.
            _arrival = ArrivalThatEnds(step);
        }
        CheckNothingIsOutOfReach<Pickup>();
        CheckNothingIsOutOfReach<Survivor>();
        CheckNothingIsOutOfReach<ZombieSpawner>();
    }

private:
    void CheckStep(const Mission::MissionStep& step, eZombiePhase phase) {
        // Has to come before BeginStep, which explores and records the targets of this step as
        // usable. Asked afterwards, every target within reach would look as if it had been there
        // earlier.
        for (const Objective& objective : step._objectives) CheckNotUsedUp(objective);

        const int doorsShut = _walk.DoorsShutBehind();
        _walk.BeginStep(phase);
        // BeginStep may go through a door that shuts, which shows in the count. At this point
        // _done holds the objectives of earlier steps alone: if the door shuts in the third step,
        // those of the first two are kept.
        if (_walk.DoorsShutBehind() > doorsShut) _doneBeforeDoorShut = _done;

        for (const Objective& objective : step._objectives) {
            CheckWithinReach(objective);
            CheckPinsLeadSomewhere(objective);
            if (objective._type == eMissionType::KILL_SPAWNER_ZOMBIES) CheckSpawnPoints(objective);
            _done.push_back(&objective);
        }
        CheckAmmunition(step);
    }

    /// The places whose reaching ends the step, when nothing else does; none otherwise.
    std::vector<const Component*> ArrivalThatEnds(const Mission::MissionStep& step) const {
        // The size is tested first, so a step without objectives is not indexed.
        const bool isArrival =
            step._objectives.size() == 1 && step._objectives[0]._type == eMissionType::REACH_LOCATION;
        return isArrival ? Targets::Of(step._objectives[0], _scene) : std::vector<const Component*>{};
    }

    /// An objective is tested only on a new report, so one of its targets must be left for its step. A target that lies
    /// within the place whose reaching ended the step before is left for this one: it is come to as that step ends.
    void CheckNotUsedUp(const Objective& objective) {
        const std::vector targets = Targets::Of(objective, _scene);
        const auto isLeft = [&](const Component* target) {
            const auto holds = [&](const Component* place) { return LiesWithin(*target, *place); };
            return !_walk.CouldUse(*target) || std::ranges::any_of(_arrival, holds);
        };
        // An objective without targets passes, as CheckMissions reports that shortage. In the
        // first step nothing has been explored yet, so everything counts as left.
        _inspection.Expect(targets.empty() || std::ranges::any_of(targets, isLeft), _mission,
                           "\"{}\" can be done before its step: gate it by a phase or a door",
                           objective._objectiveText);
    }

    void CheckWithinReach(const Objective& objective) {
        const auto canUse = [&](const Component* target) { return _walk.CanUse(*target); };
        // What was carried through the door adds to what lies beyond it. If an earlier objective
        // took 3 of a resource and 2 more can be reached now, one that needs 5 passes.
        const auto count = Carried(objective) + std::ranges::count_if(Targets::Of(objective, _scene), canUse);
        _inspection.Expect(count >= Targets::Needed(objective), _mission, "\"{}\" needs {}, and {} can be reached{}",
                           objective._objectiveText, Targets::Needed(objective), count, Side());
    }

    /// The step pins every target of the objective, so a pin on one out of reach sends the player the wrong way.
    void CheckPinsLeadSomewhere(const Objective& objective) {
        // A spawner gets no pin, as PinnedKind in the mission rules has it.
        if (objective._type == eMissionType::KILL_SPAWNER_ZOMBIES) return;
        for (const Component* target : Targets::Of(objective, _scene)) {
            _inspection.Expect(_walk.CanUse(*target), *target, "\"{}\" pins it, and it cannot be reached in that step",
                               objective._objectiveText);
        }
    }

    /// What the player is sure to have brought through the last door that shut.
    int Carried(const Objective& objective) const {
        int carried = 0;
        for (const Objective* done : _doneBeforeDoorShut) {
            // Takes the largest and not the sum, because the same survivors or resources count
            // toward each shared objective. Objectives that needed 3 and then 5 leave the player
            // with 5, not 8.
            if (Targets::AreShared(*done, objective)) carried = std::max(carried, Targets::Needed(*done));
        }
        return carried;
    }

    void CheckSpawnPoints(const Objective& objective) {
        for (const Component* spawner : Targets::Of(objective, _scene)) {
            // The spawn points matter for a spawner that can be set off in this step; the others
            // are judged by the checks of reach.
            if (!_walk.CanUse(*spawner)) continue;
            for (const auto& wave : Fields::Get<std::vector<ZombieSpawner::ZombieWave>>(*spawner, "_spawnWaves")) {
                for (const SceneObject* point : wave._spawnPoints) {
                    // An empty entry in the list has no position to walk to.
                    if (!point) continue;
                    _inspection.Expect(_walk.CanWalkTo(point->Position()), *point, "its zombies cannot be reached");
                }
            }
        }
    }

    void CheckAmmunition(const Mission::MissionStep& step) {
        // The message names the first objective, and its arguments are evaluated even when the
        // check holds, so an empty step must not get that far.
        if (step._objectives.empty()) return;
        // Ammunition counts when it comes back after a while, is there outside team missions and
        // can be used in the state the walk has reached.
        const auto lasts = [&](const AmmoPickup* ammo) {
            return Fields::Get<float>(*ammo, "_respawnTime") > 0 && !Fields::Get<bool>(*ammo, "_teamMissionOnly") &&
                   _walk.CanUse(*ammo);
        };
        _inspection.Expect(std::ranges::any_of(AllIn<AmmoPickup>(_scene), lasts), _mission,
                           "\"{}\" has no respawning ammunition within reach{}", step._objectives[0]._objectiveText,
                           Side());
    }

    template <class T>
    void CheckNothingIsOutOfReach() {
        // Asks about the whole walk: a target used in any one step passes, even if a door has shut
        // on it since. Inactive ones are included.
        for (const T* target : AllIn<T>(_scene)) {
            _inspection.Expect(_walk.CouldUse(*target), *target, "cannot be reached in any step");
        }
    }

    // Ends a message with the reason why things seen earlier no longer count, and adds nothing
    // while no door has shut.
    const char* Side() const { return _walk.DoorsShutBehind() > 0 ? " beyond the door that shuts" : ""; }

    Inspection& _inspection;
    const Mission& _mission;
    const Scene& _scene;
    Walkthrough& _walk;
    // These hold pointers into the steps and the scene, not copies. _done grows as the steps are
    // walked, and _doneBeforeDoorShut is what it held when a door last shut.
    std::vector<const Objective*> _done;
    std::vector<const Objective*> _doneBeforeDoorShut;
    std::vector<const Component*> _arrival;
};

}  // namespace

void Rules::CheckRoutes(Inspection& inspection) {
    for (const Mission* mission : inspection.Assets<Mission>()) {
        // A missing scene is left out quietly, as CheckMissions notes it.
        const Scene* scene = mission->_pIsLocked() ? nullptr : inspection.FindScene(mission->_pScene());
        if (!scene) continue;
        const auto* manager = scene->Holder().GetComponentInChildren<MissionSceneManager>();
        const auto* surface = scene->Holder().GetComponentInChildren<NavMeshSurface>();
        if (!manager || !surface) continue;

        const SceneObject* start = Fields::Target(*manager, "_playerStartPoint");
        // Each mission gets a walk of its own, so opened doors, used keys and phases do not carry
        // over to the next. Without a start point the player begins where the manager stands.
        Walkthrough walk(*scene, *surface, (start ? *start : manager->Object()).Position());
        RouteCheck(inspection, *mission, *scene, walk).Run();
    }
}
