/*
 * Starts the sound system and drives it each frame. startInitialising runs Initialise, which
 * builds the pools, music tracks, listener and lookups; until that is done, OnFrame and
 * OnLateFrame do nothing. From then on OnFrame advances the fades and pools, and OnLateFrame
 * updates the pools again and places the listener. OnDestroy saves the levels if they were loaded.
 */
#include "presentation/audio/SoundFacade.h"

#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "presentation/audio/SoundFacadePool.h"
#include "presentation/audio/SoundSpawnBehaviours.h"

void SoundFacade::Describe(TypeBuilder<SoundFacade>& type) {
    type.Base<InitialisationObject>()
        .Field("_saveLevels", &SoundFacade::_saveLevels)
        .Field("_mixerProject", &SoundFacade::_mixerProject)
        .Field("_mixerGroupMusicTrack1", &SoundFacade::_mixerGroupMusicTrack1)
        .Field("_mixerGroupMusicTrack2", &SoundFacade::_mixerGroupMusicTrack2)
        .Field("_oneShotPoolSize", &SoundFacade::_oneShotPoolSize)
        .Field("_loopingPoolSize", &SoundFacade::_loopingPoolSize)
        .Field("_music", &SoundFacade::_music)
        .Field("_soundEffectGroups", &SoundFacade::_soundEffectGroups)
        .Field("_debugReportPoolStatus", &SoundFacade::_debugReportPoolStatus);
}

// Defaulted here, where SoundFacadePool is complete: the header only declares it, and the
// unique_ptr members could not delete it there.
SoundFacade::SoundFacade() = default;
SoundFacade::~SoundFacade() = default;

// Unscaled, so that it runs on while the game's time is stopped.
float SoundFacade::_pRealTime() const { return Time::UnscaledNow(); }

void SoundFacade::MakeAudioListenerTrackTransform(SceneObject* followTarget) {
    _audioListenerFollowTransform = followTarget;
}

void SoundFacade::OnCreate() {
    InitialisationObject::OnCreate();
    Object().KeepAcrossLoads();
    // Runs before Initialise too; FollowWithListener does nothing while there is no listener.
    StartRoutine(FollowAtEndOfFrame());
}

void SoundFacade::OnDestroy() {
    InitialisationObject::OnDestroy();
    // Levels that were never loaded are only the defaults, and must not replace the player's.
    if (_saveLevels && _hasLoadedLevels) SaveLevels();
}

void SoundFacade::startInitialising() {
    // Turns away a call that arrives while Initialise is still running.
    if (_currentState == InitialisationState::INITIALISING) return;
    _currentState = InitialisationState::INITIALISING;
    Initialise();
    _currentState = InitialisationState::FINISHED;
}

void SoundFacade::Initialise() {
    Log::Info("Initialising Sound Facade");
    _instance = this;
    SoundSpawnBehaviourRegistrar::Register();
    _oneShotPool = std::make_unique<SoundFacadePool>(_oneShotPoolSize, "OneShot", Object());
    _loopingPool = std::make_unique<SoundFacadePool>(_loopingPoolSize, "Looping", Object());
    _asMusic1 = &MakeMusicTrack("Music1", _mixerGroupMusicTrack1);
    _asMusic2 = &MakeMusicTrack("Music2", _mixerGroupMusicTrack2);
    MakeListener();

    if (!_mixerGroupMusicTrack1) Log::Error("mixerMusicTrack1 has not been set on SoundFacade");
    if (!_mixerGroupMusicTrack2) Log::Error("mixerMusicTrack2 has not been set on SoundFacade");
    // The lookups hold copies, so later changes to the lists do not reach them. Of two groups with
    // the same name, the last one stays.
    for (const SoundFacadeMusicInfo& music : _music) _musicLookup[music.musicGroupName] = music;
    for (const SoundFacadeSoundEffectInfo& effect : _soundEffectGroups) _sfxLookup[effect.soundGroupName] = effect;

    // Both tracks start shut at -80 dB, so neither is heard until its own fader is opened.
    SetMixerDecibels(MIXER_PARAM_VOL_MUSIC1, VOLUME_DB_MIN);
    SetMixerDecibels(MIXER_PARAM_VOL_MUSIC2, VOLUME_DB_MIN);
    if (_saveLevels) LoadLevels();
    // Set last, as the frame callbacks use the pools without a null check once this is true.
    _initialised = true;
}

AudioSource& SoundFacade::MakeMusicTrack(std::string name, AudioMixerGroup* output) {
    auto& track = SceneObject::Create(std::move(name), &Object()).AddComponent<AudioSource>();
    track.SetLooping(true);
    track.SetOutput(output);
    return track;
}

void SoundFacade::MakeListener() {
    // A child already named Listener is kept; only a missing object or component is made.
    SceneObject* holder = Object().FindChild("Listener");
    if (!holder) holder = &SceneObject::Create("Listener", &Object());
    _listener = &holder->GetOrAddComponent<AudioListener>();
}

void SoundFacade::OnFrame() {
    if (!_initialised) return;
    if (_isMusicFading) UpdateMusicFade();
    if (_isGameSfxFading) UpdateGameSfxFade();
    _oneShotPool->UpdateUsedElements();
    _loopingPool->UpdateUsedElements();
    // Clears the flag as it reads it, so that one request logs one report.
    if (std::exchange(_debugReportPoolStatus, false)) Log::Info("{}", _oneShotPool->ReportPools());
}

void SoundFacade::OnLateFrame() {
    if (!_initialised) return;
    _oneShotPool->LateUpdateUsedElements();
    _loopingPool->LateUpdateUsedElements();
    FollowWithListener();
}

void SoundFacade::FollowWithListener() {
    // Without a target the listener keeps its last pose.
    const SceneObject* target = _audioListenerFollowTransform;
    if (target && _listener) _listener->Object().SetPose(target->Position(), target->Rotation());
}

Routine SoundFacade::FollowAtEndOfFrame() {
    while (true) {
        // Catches a target that has moved since OnLateFrame in the same frame.
        co_await EndOfFrame();
        FollowWithListener();
    }
}
