#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"

/// Apart from the game's generator, so that adding a clip to a group does not change how a seeded run plays.
inline RandomGenerator& SoundVariety() {
    static RandomGenerator generator(Engine::Current().Setup().seed);
    return generator;
}

/// `variants` must not be empty.
template <class T>
const T& PickSoundVariant(const std::vector<T>& variants) {
    return variants[SoundVariety().Range(0, static_cast<int>(variants.size()))];
}
