/*
 * Makes the audio listener follow this component's object from its creation.
 */
#pragma once

#include "presentation/audio/SoundFacade.h"

class MakeAudioListenerFollowThisOnAwake final : public Component {
private:
    void OnCreate() override { SoundFacade::MakeAudioListenerTrackTransform(&Object()); }
};
