/*
 * Keeps a list of copies for each effect template and lends out one that is inactive, or makes
 * another when all are showing. Prepare fills the list in advance. Show places a copy, starts it
 * and schedules its deactivation, which is what makes it available again. Throughout, the instance
 * id counter is advanced as if each showing had made a new copy.
 */
#include "game/characters/weapons/EffectCopies.h"

#include <algorithm>
#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace {

struct Kept {
    Ref<SceneObject> effect;
    /// The instance ids that one copy took when it was made and first shown.
    int ids = 0;
    std::vector<Ref<SceneObject>> copies;
};

/// They end with the engine, and are made anew in the next.
std::vector<Kept> kept;

// Entries whose template is gone are dropped first. The returned reference holds only until the
// next call, which may erase entries or grow the vector.
Kept& KeptFor(const SceneObject& effect) {
    std::erase_if(kept, [](const Kept& entry) { return !entry.effect; });
    const auto found = std::ranges::find(kept, &effect, [](const Kept& entry) { return entry.effect.Get(); });
    if (found != kept.end()) return *found;
    return kept.emplace_back(Kept{const_cast<SceneObject*>(&effect)});
}

/// Where the copies wait between showings.
SceneObject& Holder() { return Scenes::Loaded().back()->Holder(); }

SceneObject* Ended(Kept& entry) {
    // Copies destroyed along with their holder leave empty references, which must go before the
    // search below dereferences them.
    std::erase_if(entry.copies, [](const Ref<SceneObject>& copy) { return !copy; });
    const auto found = std::ranges::find_if(entry.copies, [](const auto& copy) { return !copy->IsActiveSelf(); });
    return found != entry.copies.end() ? found->Get() : nullptr;
}

SceneObject& Copy(Kept& entry, Vector3 position, Quaternion rotation) {
    const int idsBefore = EngineObject::InstanceIdsGiven();
    SceneObject* copy = Ended(entry);
    if (!copy) {
        SceneObject& made = Instantiate(*entry.effect, position, rotation, &Holder());
        entry.ids = EngineObject::InstanceIdsGiven() - idsBefore;
        entry.copies.emplace_back(&made);
        return made;
    }
    // A negative id marks a copy that was made ahead and has not been numbered yet.
    const bool isFirstShowing = copy->InstanceId() < 0;
    if (isFirstShowing) {
        NumberAsMadeNow(*copy);
    } else {
        // If making a copy moved the counter from 100 to 103, reusing it skips 3, so that objects
        // made later get the same ids either way.
        EngineObject::SkipInstanceIds(entry.ids);
    }
    // Placed while still inactive, so that the effect starts at its new place.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
    copy->SetActive(true);
    // Measured after activation, to include ids taken while the copy starts up.
    if (isFirstShowing) entry.ids = EngineObject::InstanceIdsGiven() - idsBefore;
    return *copy;
}

}  // namespace

void EffectCopies::Prepare(const SceneObject& effect, int count) {
    Kept& entry = KeptFor(effect);
    // Adds to what is there: ten calls with a count of 1 leave ten more copies.
    for (int i = 0; i < count; ++i) entry.copies.emplace_back(&InstantiateAhead(effect, Holder()));
}

void EffectCopies::Show(const SceneObject& effect, Vector3 position, Quaternion rotation) {
    SceneObject& copy = Copy(KeptFor(effect), position, rotation);
    const ParticleEffect* particles = copy.GetComponentInChildren<ParticleEffect>();
    // Without particles the delay is 0.
    Deactivate(&copy, particles ? particles->Duration() : 0);
}
