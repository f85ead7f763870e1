/*
 * Plays a zombie's sounds at its position or attached to its object. Hits and the looping voice
 * get a random pitch from 0.8 to 1, so that repeats sound less alike.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/Effects.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/zombies/Zombie.h"
#include "presentation/audio/SoundFacade.h"

namespace {

constexpr float kLowestPitch = 0.8f;

AudioSource* AtRandomPitch(AudioSource* source) {
    // A sound that gave no source passes through as null.
    if (source) source->SetPitch(Random::Range(kLowestPitch, 1.f));
    return source;
}

}  // namespace

AudioSource* Zombie::PlaySound(std::string_view group) const { return Effects::PlaySoundAt(group, _pPosition()); }

void Zombie::PlayHitSound() {
    _takeDamageAS = AtRandomPitch(Effects::PlaySoundOnceAt(GlobalDefines::AUDIO_GROUP_SPLAT, _pPosition()));
}

void Zombie::Scream() {
    if (_animator) _animator->SetTrigger(GlobalDefines::ANIM_SCREAM_t);
    PlaySound(GlobalDefines::AUDIO_GROUP_ZOMBIE_SCREAM);
}

void Zombie::StartLoopingVoiceAudio() {
    // A second call leaves the running loop alone, and a corpse gets no voice.
    if (_voiceAs || _pIsDead() || !SoundFacade::_pExists()) return;
    _voiceAs = AtRandomPitch(SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_ZOMBIE, &Object()));
}

void Zombie::StopLoopingVoiceAudio() { Effects::StopLoop(_voiceAs); }
