#pragma once

#include <string>

#include "engine/scene/Component.h"

class AudioSource;
class CharacterBase;
class InteractionTrigger;

/// Plays a piece the first time in a mission that its trigger is entered.
class MusicCue : public Component {
public:
    static void Describe(TypeBuilder<MusicCue>& type);

private:
    void OnCreate() override;

    void OnCharacterEnter(CharacterBase* character);
    void Play();

    Ref<AudioSource> _audioSource;
    Ref<InteractionTrigger> _interactionTrigger;
    /// Real seconds.
    float _delay = 0;

    bool _hasPlayed = false;
    std::string _id;
};
