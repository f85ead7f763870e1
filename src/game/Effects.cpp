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

/// Finds a group by its view, so that a group already met costs no string.
struct GroupHash {
    using is_transparent = void;
    size_t operator()(std::string_view group) const { return std::hash<std::string_view>{}(group); }
};

template <class Play>
AudioSource* OncePerFrame(std::string_view group, const Play& play) {
    static std::unordered_map<std::string, FrameStart, GroupHash, std::equal_to<>> starts;
    auto found = starts.find(group);
    if (found == starts.end()) found = starts.emplace(group, FrameStart{}).first;
    FrameStart& start = found->second;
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
