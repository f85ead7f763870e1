#include "game/characters/weapons/EffectCopies.h"

#include <algorithm>
#include <vector>

#include "engine/render/ParticleEffect.h"
#include "engine/scene/SceneObject.h"

namespace {

struct Kept {
    Ref<SceneObject> effect;
    /// The instance ids that one copy took.
    int ids = 0;
    std::vector<Ref<SceneObject>> copies;
};

/// Copies leave with their scene, and are made anew in the next.
std::vector<Kept> kept;

Kept& KeptFor(const SceneObject& effect) {
    std::erase_if(kept, [](const Kept& entry) { return !entry.effect; });
    const auto found = std::ranges::find(kept, &effect, [](const Kept& entry) { return entry.effect.Get(); });
    if (found != kept.end()) return *found;
    return kept.emplace_back(Kept{const_cast<SceneObject*>(&effect)});
}

SceneObject* Ended(Kept& entry) {
    std::erase_if(entry.copies, [](const Ref<SceneObject>& copy) { return !copy; });
    const auto found = std::ranges::find_if(entry.copies, [](const auto& copy) { return !copy->IsActiveSelf(); });
    return found != entry.copies.end() ? found->Get() : nullptr;
}

SceneObject& Copy(Kept& entry, Vector3 position, Quaternion rotation) {
    if (SceneObject* copy = Ended(entry)) {
        EngineObject::SkipInstanceIds(entry.ids);
        copy->SetPosition(position);
        copy->SetRotation(rotation);
        copy->SetActive(true);
        return *copy;
    }
    const int idsBefore = EngineObject::InstanceIdsGiven();
    SceneObject& copy = Instantiate(*entry.effect, position, rotation);
    entry.ids = EngineObject::InstanceIdsGiven() - idsBefore;
    entry.copies.emplace_back(&copy);
    return copy;
}

}  // namespace

void EffectCopies::Show(const SceneObject& effect, Vector3 position, Quaternion rotation) {
    SceneObject& copy = Copy(KeptFor(effect), position, rotation);
    const ParticleEffect* particles = copy.GetComponentInChildren<ParticleEffect>();
    Deactivate(&copy, particles ? particles->Duration() : 0);
}
