/*
 * Checks that the home base has one area of each kind with matching visuals, and that its people
 * can walk where they need to. CheckAreas compares the scene's areas with their data. CheckPaths
 * explores the navigation mesh and shares one survey with the checks of triggers and cutscenes.
 * What the survey answers depends on the Explore call before it, so the order of those calls must
 * be kept.
 */
#include "main/check/Rules.h"

#include <algorithm>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/data/HomeBaseAreaData.h"
#include "game/meta/homebase/CutsceneMissionComplete.h"
#include "game/meta/homebase/HomeBaseAreas.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/missions/world/InteractionTrigger.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "main/check/Walkthrough.h"

namespace {

void CheckArea(Inspection& inspection, const HomeBaseArea& area, const HomeBaseAreaData& data) {
    // One visual for each upgrade and one for the area before any: three upgrades need four. An
    // empty entry in _upgrades does not count, as Fields::Targets skips it.
    const size_t levels = data._pUpgradeData().size() + 1;
    inspection.Expect(Fields::Targets(area, "_upgrades").size() == levels, area, "_upgrades needs {} visuals", levels);

    const TypeInfo& type = ValueView::Of(area).Type();
    if (data._pAreaType() == eHomeBaseAreaType::SUPPLY_TENT) {
        // IsA accepts derived classes here, whereas the mission station below must be exactly its
        // class.
        inspection.Expect(type.IsA(TypeOf<HomeBaseSupplies>()), area, "the supply tent must be a HomeBaseSupplies");
    } else if (data._pAreaType() == eHomeBaseAreaType::MISSION_STATION) {
        inspection.Expect(&type == &TypeOf<HomeBaseMissionStation>(), area, "must be a HomeBaseMissionStation");
    }
}

void CheckAreas(Inspection& inspection, const Scene& scene) {
    std::vector<eHomeBaseAreaType> kinds;
    for (const HomeBaseArea* area : AllIn<HomeBaseArea>(scene)) {
        const auto* data = Fields::Target<HomeBaseAreaData>(*area, "_data");
        // An area without data has no known kind, so it is left out of the count and its kind may
        // be reported as missing too.
        if (!inspection.Expect(data, *area, "has no _data")) continue;
        CheckArea(inspection, *area, *data);
        kinds.push_back(data->_pAreaType());
    }
    for (const Enumerator& kind : TypeOf<eHomeBaseAreaType>().enumerators) {
        // Counting to exactly one catches both a missing kind and a duplicate.
        inspection.Expect(std::ranges::count(kinds, static_cast<eHomeBaseAreaType>(kind.value)) == 1, scene,
                          "needs one area {}", kind.name);
    }
}

void CheckVisits(Inspection& inspection, const Scene& scene, const NavMeshSurvey& survey) {
    for (const HomeBaseBarracks* barracks : AllIn<HomeBaseBarracks>(scene)) {
        const auto* trigger = Fields::Target<InteractionTrigger>(*barracks, "_interactionTrigger");
        // The pointer is tested first, so a barracks without a trigger fails the rule instead of
        // reading fields through null.
        const bool takesPlayerOnly = trigger && Fields::Get<bool>(*trigger, "_playerInteraction") &&
                                     !Fields::Get<bool>(*trigger, "_survivorInteraction");
        inspection.Expect(takesPlayerOnly, *barracks, "its trigger must take the player only");
    }
    for (const InteractionTrigger* trigger : AllIn<InteractionTrigger>(scene)) {
        // Uses the ground that CheckPaths has explored from the player's start, with all areas
        // open.
        inspection.Expect(CanEnter(survey, *trigger), *trigger, "cannot be reached");
    }
}

// Explores anew from the cutscene's own start, replacing the player's start as the origin; checks
// that need the latter must run earlier.
void CheckHomecoming(Inspection& inspection, const CutsceneMissionComplete& cutscene, NavMeshSurvey& survey) {
    const SceneObject* start = Fields::Target(cutscene, "_playerStartPoint");
    const SceneObject* end = Fields::Target(cutscene, "_playerEndPoint");
    // A cutscene that lacks either point has no path to test and is passed over.
    if (!start || !end) return;
    survey.Explore(start->Position(), NavMesh::kAllAreas);
    inspection.Expect(survey.Reaches(end->Position()), cutscene, "there is no path between its points");
}

void CheckPaths(Inspection& inspection, const Scene& scene) {
    const auto* manager = scene.Holder().GetComponentInChildren<HomeBaseManager>();
    const auto* surface = scene.Holder().GetComponentInChildren<NavMeshSurface>();
    const SceneObject* start = manager ? Fields::Target(*manager, "_playerSpawnPoint") : nullptr;
    // A start can only come from a manager, so passing this test also proves that the manager used
    // below is not null.
    if (!inspection.Expect(surface && start, scene, "needs a NavMeshSurface and a manager's _playerSpawnPoint")) return;

    NavMeshSurvey survey(*surface);
    // The first pass is limited to the ground survivors may use at home, and the spawn area has to
    // touch it.
    survey.Explore(start->Position(), Survivor::kHomeBaseAreaMask);
    const auto* yard = Fields::Target<Collider>(*manager, "_spawnArea");
    inspection.Expect(yard && survey.Touches(yard->WorldShape()), *manager,
                      "survivors need ground of area mask {} from the player's start to _spawnArea",
                      Survivor::kHomeBaseAreaMask);

    // The second pass opens all areas for the visits, and must follow the _spawnArea test, which
    // it would otherwise make too lenient.
    survey.Explore(start->Position(), NavMesh::kAllAreas);
    CheckVisits(inspection, scene, survey);
    for (const auto& cutscene : AllIn<CutsceneMissionComplete>(scene)) CheckHomecoming(inspection, *cutscene, survey);
}

}  // namespace

void Rules::CheckHomeBase(Inspection& inspection) {
    const Scene* scene = inspection.FindScene(GlobalDefines::SCENE_NAME_HOME_BASE);
    // Neither check below can run without the scene, so its absence is the only mistake noted
    // here.
    if (!scene) return inspection.Note(fmt::format("there is no scene \"{}\"", GlobalDefines::SCENE_NAME_HOME_BASE));
    CheckAreas(inspection, *scene);
    CheckPaths(inspection, *scene);
}
