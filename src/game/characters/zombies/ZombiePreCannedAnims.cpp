/*
 * Shows a randomly chosen hit animation by activating its object, and hides it again once it has
 * stopped playing. OnCreate hides them all at first, so that a later activation can start one.
 */
#include "game/characters/zombies/ZombiePreCannedAnims.h"

#include "engine/animation/Animation.h"
#include "engine/scene/SceneObject.h"
#include "foundation/extensions/ListExtensions.h"

void ZombiePreCannedAnims::Describe(TypeBuilder<ZombiePreCannedAnims>& type) {
    type.Field("_zombieAnims", &ZombiePreCannedAnims::_zombieAnims);
}

void ZombiePreCannedAnims::OnCreate() {
    _sInstance = this;
    for (Animation* animation : _zombieAnims) {
        if (animation) animation->Object().SetActive(false);
    }
}

void ZombiePreCannedAnims::PlayZombieHitCameraAnimation() {
    const Ref<Animation> animation = CollectionExtensions::GetRandom(_zombieAnims);
    if (!animation) return;
    animation->Object().SetActive(true);
    Extensions::AddExclusive(_playingAnims, animation);
}

void ZombiePreCannedAnims::OnFrame() {
    // Going from the back keeps the indices still to be visited valid when an entry is erased.
    for (auto i = std::ssize(_playingAnims) - 1; i >= 0; --i) {
        Animation* animation = _playingAnims[i];
        if (animation && animation->IsPlaying()) continue;
        _playingAnims.erase(_playingAnims.begin() + i);
        if (animation) animation->Object().SetActive(false);
    }
}
