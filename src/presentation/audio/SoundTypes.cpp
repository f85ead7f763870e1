/*
 * Registers the three audio types with `Types` in one call, sparing callers their headers.
 */
#include "presentation/audio/SoundTypes.h"

#include "presentation/audio/AudioListenerPriority.h"
#include "presentation/audio/MakeAudioListenerFollowThisOnAwake.h"
#include "presentation/audio/SoundFacade.h"

void RegisterSoundTypes() { Types::Register<AudioListenerPriority, MakeAudioListenerFollowThisOnAwake, SoundFacade>(); }
