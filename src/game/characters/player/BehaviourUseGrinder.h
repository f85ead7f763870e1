#pragma once

#include "game/characters/CharacterAlive.h"
#include "game/characters/behaviours/BehaviourOf.h"

class AudioSource;

/// The character faces what it is cutting while the grinder whines, and may still walk off.
class BehaviourUseGrinder : public BehaviourOf<CharacterAlive, eBehaviourType::USE_GRINDER> {
public:
    using BehaviourOf::BehaviourOf;

    void OnStart() override;
    void OnUpdate() override;
    void OnFinish() override;

private:
    Ref<AudioSource> _grinderAudioSource;
};
