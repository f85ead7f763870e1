#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "presentation/audio/SoundFacadeSoundEffectInfo.h"

class AudioSource;
class SoundSpawnBehaviourBase;

/// What a caller asks of one play.
struct SoundRequest {
    Vector3 position;
    /// Takes the place of `position` while it exists.
    SceneObject* followTarget = nullptr;
    /// In seconds of unscaled time.
    float delay = 0;
    DOnSoundCompleted onCompleted;
    SoundTag tagName;
};

/// One audio source of a pool, and the play that it carries. The pool drives it.
class SoundFacadePooledElement final : public Component {
public:
    using DOnFinished = std::function<void(SoundFacadePooledElement&)>;

    /// `isModified` says that the element is already in use for this group. `info` must outlive the play.
    AudioSource* LoadAudio(const SoundFacadeSoundEffectInfo& info, SoundRequest request, DOnFinished onFinished,
                           std::shared_ptr<SoundSpawnBehaviourBase> behaviour, bool isModified, bool isLoop);

    void UpdateElement();
    void LateUpdateElement();
    /// Also cancels a delayed start. The callbacks run at the next update.
    void Stop();
    /// Ends the play without its caller's callback, so that the element can take another.
    void OnHijack();

    bool IsOfGroup(std::string_view soundGroupName) const;
    bool HasClipNamed(std::string_view clipName) const;

    int _pPriority() const { return _soundEffectInfo ? _soundEffectInfo->poolPriority : 0; }
    AudioSource* _pAudioSource() const { return _audioSource; }
    void _pAudioSource(AudioSource* source);
    SoundTag _pTag() const { return _tag; }
    void _pTag(SoundTag tag) { _tag = tag; }
    const SoundFacadeSoundEffectInfo* _pSoundEffectInfo() const { return _soundEffectInfo; }
    SceneObject* _pTrackableTransform() const { return _trackableTransform; }

private:
    static constexpr float kCancelled = -1;

    void StartPlaying();
    void Finish();

    Ref<AudioSource> _audioSource;
    const SoundFacadeSoundEffectInfo* _soundEffectInfo = nullptr;
    DOnFinished _onCompleted;
    DOnSoundCompleted _onCompletedBespoke;
    std::optional<std::string> _tag;
    float _startTime = 0;
    bool _startedPlaying = false;
    Ref<SceneObject> _trackableTransform;
    std::shared_ptr<SoundSpawnBehaviourBase> _spawnBehaviour;
    unsigned _playCount = 0;
};
