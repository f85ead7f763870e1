/*
 * Checks that dialogues can be told apart, can start, and lead on to what depends on them: mission
 * select and the tutorial. CheckDialogue takes the player prefab's handler first, then every
 * scene, then the tutorial of each mission pool. The player's handler is passed along to each
 * scene because its id must differ from the ids there. Checks return early where an object they
 * build on is missing, so nothing after that point follows a null pointer.
 */
#include "main/check/Rules.h"

#include <algorithm>
#include <set>

#include "game/characters/GlobalDefines.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/meta/data/GameData.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueEntry.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/GameEventBroadcaster.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/homebase/HomeBaseAreas.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"
#include "game/missions/MissionPool.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"
#include "main/check/Targets.h"

namespace {

using Targets::Objective;

// The least number of survivors that one RESCUE objective of the tutorial must ask for.
constexpr int kTutorialRescues = 3;

// A null handler gives an empty list, so callers need only test for emptiness before they read the
// first dialogue.
std::vector<const DialogueData*> DialoguesOf(const DialogueHandler* handler) {
    return handler ? Fields::Targets<DialogueData>(*handler, "_dialogueData") : std::vector<const DialogueData*>();
}

/// A handler reports completion only after the last of its dialogues.
void CheckAwaited(Inspection& inspection, const DialogueHandler* handler) {
    if (!handler) return;
    inspection.Expect(DialoguesOf(handler).size() <= 1, *handler, "the code waits for it: one dialogue at most");
}

// The player's id goes in first, so a scene handler that repeats it is the one reported. The set
// is new for each scene: handlers in different scenes may share an id.
void CheckHandlerIds(Inspection& inspection, const Scene& scene, const DialogueHandler* playerHandler) {
    std::set<std::string> ids;
    if (playerHandler) ids.insert(playerHandler->_pHandlerId());
    for (const DialogueHandler* handler : AllIn<DialogueHandler>(scene)) {
        inspection.Expect(ids.insert(handler->_pHandlerId()).second, *handler, "the _handlerId \"{}\" is taken",
                          handler->_pHandlerId());
    }
}

// Looks at the entry's own broadcaster, then follows _otherResponse from entry to entry until one
// reaches the listener or the chain ends in null.
bool Signals(const DialogueEntry* entry, const GameEventListener* listener) {
    if (!entry) return false;
    const auto* event = Fields::Target<GameEventBroadcaster>(*entry, "_onCompleteEventBroadcaster");
    if (event && std::ranges::count(Fields::Targets<GameEventListener>(*event, "_listeners"), listener)) return true;
    return Signals(Fields::Target<DialogueEntry>(*entry, "_otherResponse"), listener);
}

void CheckMissionGiver(Inspection& inspection, const Scene& scene) {
    const auto* manager = scene.Holder().GetComponentInChildren<HomeBaseManager>();
    const auto* station = scene.Holder().GetComponentInChildren<HomeBaseMissionStation>();
    // A scene without both of these has no mission giver to judge, which is no mistake here.
    if (!manager || !station) return;
    CheckAwaited(inspection, station->_pMissionGiverDialogueHandler());

    const std::vector dialogues = DialoguesOf(station->_pMissionGiverDialogueHandler());
    const auto* listener = Fields::Target<GameEventListener>(*manager, "_missionSelectListener");
    const auto opensSelect = [&](const DialogueEntry* entry) { return Signals(entry, listener); };
    // Only the first dialogue is searched, and one entry that signals is enough. If
    // _missionSelectListener is unset, nothing matches and the rule fails, because Fields::Targets
    // leaves out empty entries.
    inspection.Expect(!dialogues.empty() && std::ranges::any_of(dialogues[0]->_pDialogue(), opensSelect), *station,
                      "nothing that the mission giver says opens mission select");
}

void CheckTutorialSteps(Inspection& inspection, const Mission& mission) {
    const auto& steps = mission._pMissionSteps();
    // Finds the first step, at or after the given one, with at least one matching objective; gives
    // steps.end() if there is none.
    const auto firstWith = [&](auto from, const auto& matches) {
        return std::find_if(from, steps.end(),
                            [&](const auto& step) { return std::ranges::any_of(step._objectives, matches); });
    };
    auto step = firstWith(steps.begin(), [](const Objective& objective) {
        // A single objective must reach the number: two objectives of 2 and 1 survivors do not add
        // up to 3.
        return objective._type == eMissionType::RESCUE && objective._numSurvivors >= kTutorialRescues;
    });
    if (step != steps.end()) {
        // Starts one step further on, so reaching HOME_BASE within the rescue step itself does not
        // count. The test above keeps step + 1 from running past the end.
        step = firstWith(step + 1, [](const Objective& objective) {
            return objective._type == eMissionType::REACH_LOCATION && objective._location == eLocation::HOME_BASE;
        });
    }
    // The distance is 0 when a search failed and 1 when HOME_BASE is the last step. With four
    // steps and HOME_BASE in the third, it is 4 - 2 = 2, which passes.
    inspection.Expect(steps.end() - step > 1, mission,
                      "the tutorial needs {} rescues, then HOME_BASE to reach, then one more step", kTutorialRescues);
}

void CheckTutorialScene(Inspection& inspection, const Scene& scene) {
    const auto isEarly = [](const ZombieSpawner* spawner) {
        return Fields::Get<eZombiePhase>(*spawner, "_zombiePhase") == eZombiePhase::ONE;
    };
    inspection.Expect(std::ranges::any_of(AllIn<ZombieSpawner>(scene), isEarly), scene, "needs a zombie in phase ONE");

    const auto* manager = scene.Holder().GetComponentInChildren<InitialFtueSceneManager>();
    const auto* survivor = manager ? Fields::Target<Survivor>(*manager, "_survivor") : nullptr;
    // Without a survivor there is no dialogue to look for, so the check ends after reporting it.
    if (!inspection.Expect(survivor, scene, "needs an InitialFtueSceneManager with a _survivor")) return;
    const auto* handler = survivor->Object().GetComponentInChildren<DialogueHandler>();
    CheckAwaited(inspection, handler);
    const std::vector dialogues = DialoguesOf(handler);
    inspection.Expect(!dialogues.empty() && dialogues[0]->_pStartAction() == eDialogueStartAction::PLAYER_INTERACTION,
                      *survivor, "needs a dialogue that starts on PLAYER_INTERACTION");
}

void CheckTutorial(Inspection& inspection, const MissionPool& pool) {
    const Mission* mission = pool.FindFtueMission();
    if (!inspection.Expect(mission, pool, "has no tutorial")) return;
    CheckTutorialSteps(inspection, *mission);
    inspection.Expect(mission->_pScene() == GlobalDefines::SCENE_NAME_FTUE_MISSION, *mission,
                      "the tutorial's scene must be {}", GlobalDefines::SCENE_NAME_FTUE_MISSION);
    // Examines whichever scene the mission names, even if the rule above has just rejected that
    // name.
    if (const Scene* scene = inspection.FindScene(mission->_pScene())) CheckTutorialScene(inspection, *scene);
}

}  // namespace

void Rules::CheckDialogue(Inspection& inspection) {
    const SceneObject* player = Content::Load<GameData>("data/GameData")._pPlayerPrefab();
    const auto* playerHandler = player ? player->GetComponentInChildren<DialogueHandler>() : nullptr;
    CheckAwaited(inspection, playerHandler);
    for (const auto& scene : inspection.AllScenes()) {
        CheckHandlerIds(inspection, *scene, playerHandler);
        CheckMissionGiver(inspection, *scene);
    }
    for (const MissionPool* pool : inspection.Assets<MissionPool>()) CheckTutorial(inspection, *pool);
}
