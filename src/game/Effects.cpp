#include "game/Effects.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "presentation/audio/SoundFacade.h"

AudioSource* Effects::PlaySound(std::string_view group, float delay) {
    return SoundFacade::_pExists() ? SoundFacade::_pInstance()->PlayOneShotSFX(group, delay) : nullptr;
}

AudioSource* Effects::PlaySoundAt(std::string_view group, Vector3 position) {
    return SoundFacade::_pExists() ? SoundFacade::_pInstance()->PlayOneShotSFX(group, position) : nullptr;
}

void Effects::StopLoop(Ref<AudioSource>& source) {
    AudioSource* playing = std::exchange(source, nullptr);
    if (playing && SoundFacade::_pExists()) SoundFacade::_pInstance()->StopLoopingAudioByAudioSource(playing);
}

SceneObject* Effects::TakeFromPool(ObjectPool::ePoolType type, Vector3 position) {
    return ObjectPool::_pExists() ? ObjectPool::_pInstance()->AllocateFromPool(type, position) : nullptr;
}
