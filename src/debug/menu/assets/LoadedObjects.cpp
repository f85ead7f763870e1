/*
 * Counts what is loaded by adding the tally of content assets to a walk through the object trees
 * of the loaded scenes and of the templates.
 */
#include "debug/menu/assets/LoadedObjects.h"

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

namespace LoadedObjects {
namespace {

// The parent itself is left out, so holders never count. A child with two components adds 1 to
// `sceneObjects` and 3 to `all`.
void CountBelow(const SceneObject& parent, Counts& counts) {
    for (const SceneObject* object : parent.Children()) {
        ++counts.sceneObjects;
        ++counts.all;
        for ([[maybe_unused]] const Component* component : object->Components()) ++counts.all;
        CountBelow(*object, counts);
    }
}

}  // namespace

Counts Count() {
    Counts counts{.all = static_cast<int>(Content::LoadedAssets().size())};
    for (const Scene* scene : Scenes::Loaded()) CountBelow(scene->Holder(), counts);
    CountBelow(Engine::Get<World>().Templates().Holder(), counts);
    return counts;
}

}  // namespace LoadedObjects
