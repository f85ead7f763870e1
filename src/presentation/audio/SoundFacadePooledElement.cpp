/*
 * Carries one play at a time on one audio source, from request to return. LoadAudio stores the
 * request and starts it at once or leaves the start to UpdateElement, which also notices when the
 * source has gone silent and calls Finish. Stop only silences the source or cancels the wait, so
 * the end always passes through that update.
 */
#include "presentation/audio/SoundFacadePooledElement.h"

#include <utility>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/SoundSpawnBehaviours.h"

namespace {

void ApplySettings(const SoundFacadeSoundEffectInfo& info, AudioSource& source) {
    source.SetVolume(info.volume);
    source.SetPan(info.pan);
    source.SetSpatialBlend(info.space);
    source.SetDopplerLevel(info.dopplerLevel);
    source.SetSpread(info.spread);
    source.SetReverbZoneMix(info.reverbZoneMix);
    source.SetRolloff(info.rolloffMode);
    source.SetMinDistance(info.minDistance);
    source.SetMaxDistance(info.maxDistance);
    source.SetPitch(info.pitch);
}

}  // namespace

AudioSource* SoundFacadePooledElement::LoadAudio(const SoundFacadeSoundEffectInfo& info, SoundRequest request,
                                                 DOnFinished onFinished,
                                                 std::shared_ptr<SoundSpawnBehaviourBase> behaviour, bool isModified,
                                                 bool isLoop) {
    _audioSource->SetClip(info.GetClip());
    _audioSource->SetOutput(info.mixer);
    _audioSource->SetLooping(isLoop);

    _spawnBehaviour = std::move(behaviour);
    _soundEffectInfo = &info;
    _onCompleted = std::move(onFinished);
    _onCompletedBespoke = std::move(request.onCompleted);
    _tag = request.tagName;
    _trackableTransform = request.followTarget;
    _audioSource->Object().SetPosition(request.followTarget ? request.followTarget->Position() : request.position);

    // A reused element whose behaviour does not retrigger keeps its running play: the count, the
    // start time and the source settings stay as they were.
    if (isModified && !_spawnBehaviour->_pRetrigger()) {
        _spawnBehaviour->OnSoundContinue(*_audioSource);
        return _audioSource;
    }
    ++_playCount;
    _startedPlaying = false;
    // At time 10 a delay of 0.5 gives 10.5, and the first update at or after that starts the play.
    _startTime = Time::UnscaledNow() + request.delay;
    if (request.delay == 0) {
        _audioSource->SetPlaybackTime(0);
        StartPlaying();
    }
    return _audioSource;
}

void SoundFacadePooledElement::UpdateElement() {
    if (Time::UnscaledNow() < _startTime) return;
    // A cancelled start has time -1, which passes the test above but fails this one, so the silent
    // source leads straight to Finish.
    if (_startTime >= 0 && !_startedPlaying) return StartPlaying();
    if (!_audioSource->IsPlaying()) Finish();
}

void SoundFacadePooledElement::LateUpdateElement() {
    if (_trackableTransform) _audioSource->Object().SetPosition(_trackableTransform->Position());
}

void SoundFacadePooledElement::Stop() {
    _audioSource->Stop();
    if (!_startedPlaying) _startTime = kCancelled;
}

void SoundFacadePooledElement::OnHijack() {
    _audioSource->Stop();
    // Dropped so that the displaced caller's callback does not run for the play that takes over.
    _onCompletedBespoke = nullptr;
    _startedPlaying = false;
}

bool SoundFacadePooledElement::IsOfGroup(std::string_view soundGroupName) const {
    return _soundEffectInfo && _soundEffectInfo->soundGroupName == soundGroupName;
}

bool SoundFacadePooledElement::HasClipNamed(std::string_view clipName) const {
    const AudioClip* clip = _audioSource->Clip();
    return clip && clip->Name() == clipName;
}

void SoundFacadePooledElement::_pAudioSource(AudioSource* source) { _audioSource = source; }

void SoundFacadePooledElement::StartPlaying() {
    // Settings go on before the behaviour's OnSoundPlay, or they would overwrite what it changes
    // on the source.
    ApplySettings(*_soundEffectInfo, *_audioSource);
    _startedPlaying = true;
    _audioSource->Play();
    _spawnBehaviour->OnSoundPlay(*_audioSource);
}

void SoundFacadePooledElement::Finish() {
    // The element is still in use during the callback, so a new play may pick it. If the count
    // goes from 4 to 5 there, the element is kept out of the pool for that play.
    const unsigned finishedPlay = _playCount;
    // Emptied before the call, so that a callback set by such a new play is not wiped out
    // afterwards.
    if (const DOnSoundCompleted callback = std::exchange(_onCompletedBespoke, nullptr)) {
        Log::Guard(this, [&] { callback(*_soundEffectInfo); });
    }
    // The callback may have started another play on this very element.
    if (_playCount == finishedPlay && _onCompleted) _onCompleted(*this);
}
