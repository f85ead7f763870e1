/*
 * Reports objects and assets whose ids collide. An IdSpace remembers the first owner of each id
 * and reports later claims against it. The lifetime of a space sets its scope: CheckPlaces makes
 * new ones for each scene, while CheckSpawners keeps one for all scenes.
 */
#include "main/check/Rules.h"

#include <map>

#include "foundation/misc/ScriptableObjectWithId.h"
#include "game/characters/survivors/Survivor.h"
#include "game/characters/zombies/ZombieSpawner.h"
#include "game/missions/world/CameraFocuser.h"
#include "game/missions/world/InteractableBase.h"
#include "game/missions/world/MusicCue.h"
#include "game/missions/world/PlaceIds.h"
#include "game/missions/world/Pushable.h"
#include "game/missions/world/TimeOfDayCheckpoint.h"
#include "main/check/Fields.h"
#include "main/check/Inspection.h"

namespace {

/// Ids that must differ from one another.
class IdSpace {
public:
    explicit IdSpace(Inspection& inspection) : _inspection(inspection) {}

    void Claim(const std::string& id, const Component& owner) {
        // On a repeated id, try_emplace leaves the first owner in place, so a third claimant is
        // also reported against the first.
        const auto [first, isNew] = _owners.try_emplace(id, owner.Object().Path());
        _inspection.Expect(isNew, owner, "shares the id \"{}\" with {}", id, first->second);
    }

    template <class T, class IdAt>
    void ClaimByPlace(const Scene& scene, const IdAt& idAt) {
        // Formatting turns whatever idAt gives into text, so that one map serves every kind of id.
        for (const T* owner : AllIn<T>(scene)) Claim(fmt::format("{}", idAt(owner->Object().Position())), *owner);
    }

private:
    Inspection& _inspection;
    std::map<std::string, std::string> _owners;
};

void CheckPlaces(Inspection& inspection, const Scene& scene) {
    // These three draw their ids from the same function, so they share a space: a MusicCue and a
    // CameraFocuser whose positions give the same id clash.
    IdSpace completed(inspection);
    completed.ClaimByPlace<InteractableBase>(scene, PlaceIds::InteractableId);
    completed.ClaimByPlace<CameraFocuser>(scene, PlaceIds::InteractableId);
    completed.ClaimByPlace<MusicCue>(scene, PlaceIds::InteractableId);

    // Doors in one cell have clashed above.
    IdSpace(inspection).ClaimByPlace<Pushable>(scene, PlaceIds::Cell);
    // Each temporary space covers one class, so a checkpoint may share a cell with a Pushable.
    IdSpace(inspection).ClaimByPlace<TimeOfDayCheckpoint>(scene, PlaceIds::Cell);
    IdSpace(inspection).ClaimByPlace<Survivor>(scene, Survivor::IdAt);
}

void CheckSpawners(Inspection& inspection) {
    IdSpace ids(inspection);
    for (const auto& scene : inspection.AllScenes()) {
        for (const ZombieSpawner* spawner : AllIn<ZombieSpawner>(*scene)) {
            // Stands in for an empty id. The scene's name keeps spawners at the same place in
            // different scenes apart.
            const std::string byPlace = scene->Name() + '_' + PlaceIds::InteractableId(spawner->Object().Position());
            ids.Claim(spawner->_pId().empty() ? byPlace : spawner->_pId(), *spawner);
        }
    }
}

void CheckAssets(Inspection& inspection) {
    for (const auto* asset : inspection.Assets<ScriptableObjectWithId>()) {
        // Ticks other than 0 mark an id that was made up on loading. That is a mistake only for an
        // asset with a file of its own, not for one written in place.
        const bool isMadeUp = Fields::Get<int64_t>(*asset, "_createdAtTicks") != 0;
        inspection.Expect(!isMadeUp || asset->ContentPath().empty(), *asset, "_id is missing or another asset's");
    }
}

}  // namespace

void Rules::CheckIds(Inspection& inspection) {
    for (const auto& scene : inspection.AllScenes()) CheckPlaces(inspection, *scene);
    CheckSpawners(inspection);
    CheckAssets(inspection);
}
