#include "game/Effects.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "presentation/audio/SoundFacade.h"

namespace {

struct FrameStart {
    int frame = -1;
    Ref<AudioSource> source;
};

AudioSource* OncePerFrame(std::string_view group, const std::function<AudioSource*()>& play) {
    static std::unordered_map<std::string, FrameStart> starts;
    FrameStart& start = starts[std::string(group)];
    if (start.frame == Time::FrameCount() && start.source) return start.source.Get();
    start = {Time::FrameCount(), play()};
    return start.source.Get();
}

}  // namespace

AudioSource* Effects::PlaySound(std::string_view group, float delay) {
    return SoundFacade::_pExists() ? SoundFacade::_pInstance()->PlayOneShotSFX(group, delay) : nullptr;
}

AudioSource* Effects::PlaySoundAt(std::string_view group, Vector3 position) {
    return SoundFacade::_pExists() ? SoundFacade::_pInstance()->PlayOneShotSFX(group, position) : nullptr;
}

AudioSource* Effects::PlaySoundOnce(std::string_view group) {
    return OncePerFrame(group, [group] { return PlaySound(group); });
}

AudioSource* Effects::PlaySoundOnceAt(std::string_view group, Vector3 position) {
    return OncePerFrame(group, [group, position] { return PlaySoundAt(group, position); });
}

void Effects::StopLoop(Ref<AudioSource>& source) {
    AudioSource* playing = std::exchange(source, nullptr);
    if (playing && SoundFacade::_pExists()) SoundFacade::_pInstance()->StopLoopingAudioByAudioSource(playing);
}

SceneObject* Effects::TakeFromPool(ObjectPool::ePoolType type, Vector3 position) {
    return ObjectPool::_pExists() ? ObjectPool::_pInstance()->AllocateFromPool(type, position) : nullptr;
}
