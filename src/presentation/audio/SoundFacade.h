/*
 * Brings together two pools of sources for effects, two music tracks that can overlap in a
 * cross-fade, a volume and mute state for each channel, and one listener that follows a chosen
 * object. An effect's id leads to its group, and the request then goes to the one-shot or the
 * looping pool. The static members work on one shared instance, which is set as initialisation
 * begins. From then on the frame callbacks move the fades, the pools and the listener along.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup/InitialisationObject.h"
#include "engine/math/Vector3.h"
#include "foundation/misc/BooleanStateRequests.h"
#include "presentation/audio/SoundFacadeMusicInfo.h"
#include "presentation/audio/SoundFacadeSoundEffectInfo.h"

class AudioListener;
class AudioMixer;
class AudioSource;
class SoundFacadePool;
struct SoundRequest;

/// The one entry point for sound: effects by group id, music, volume channels and the listener. Callers test
/// `_pExists` first, and skip their sound without it. All of its times are seconds of unscaled time.
class SoundFacade final : public InitialisationObject {
public:
    // The values serve as a count as well as names: NUM_CHANNELS must stay last, as it sizes
    // _volumes. With MASTER at 0 and SFX_GAME at 4, it is 5.
    enum class eVolumeChannels { MASTER, MUSIC_MASTER, SFX_MASTER, SFX_GUI, SFX_GAME, NUM_CHANNELS };
    // Tells which of the two tracks is the current one; NONE until there is music.
    enum class eMusicState { NONE, TRACK1, TRACK2 };

    static constexpr float VOLUME_DB_MIN = -80;
    static constexpr float VOLUME_DB_MAX = 0;
    // The linear counterparts of the decibel limits: 20 * log10(0.0001) is -80, and 20 * log10(1)
    // is 0. The lower one stays above zero because the logarithm of zero has no finite value.
    static constexpr float VOLUME_SCALAR_MIN = 0.0001f;
    static constexpr float VOLUME_SCALAR_MAX = 1;
    static constexpr std::string_view PREFS_KEY_PREFIX_VOLUME = "sfv_";
    static constexpr std::string_view PREFS_KEY_PREFIX_MUTE = "sfm_";
    // The mixer finds its parameters by these names, so they must match those that the mixer asset
    // exposes.
    static constexpr std::string_view MIXER_PARAM_VOL_MASTER = "MasterVolume";
    static constexpr std::string_view MIXER_PARAM_VOL_MUSIC_MASTER = "MusicMasterVolume";
    static constexpr std::string_view MIXER_PARAM_VOL_SFX_MASTER = "SFXMaster";
    static constexpr std::string_view MIXER_PARAM_VOL_SFX_GUI = "SFXGUIVolume";
    static constexpr std::string_view MIXER_PARAM_VOL_SFX_GAME = "SFXGameVolume";
    // Each music track has a fader of its own below the music channel, so a cross-fade can move
    // the tracks without touching the volume set for MUSIC_MASTER.
    static constexpr std::string_view MIXER_PARAM_VOL_MUSIC1 = "Music1Volume";
    static constexpr std::string_view MIXER_PARAM_VOL_MUSIC2 = "Music2Volume";
    // Behaviours are chosen by name, and Initialise registers them; a name passed to a Play call
    // must be one of those registered.
    static constexpr std::string_view kDefaultSpawnBehaviour = "SoundSpawnBehaviourBase";

    static void Describe(TypeBuilder<SoundFacade>& type);

    SoundFacade();
    ~SoundFacade() override;

    /// The facade that initialised last.
    static SoundFacade* _pInstance() { return _instance; }
    // Turns true at the start of Initialise, not when the component is created.
    static bool _pExists() { return _instance != nullptr; }
    float _pRealTime() const;

    /// Without a facade or a mixer, these change nothing and answer 0 or false. Volumes are linear.
    static void SetVolumeLevel(eVolumeChannels channel, float volume);
    static float GetVolumeLevel(eVolumeChannels channel);
    static void UserMuteChannel(eVolumeChannels channel, bool mute);
    static bool IsChannelMutedByUser(eVolumeChannels channel);
    /// A channel is silent while any requester asks for it.
    static void RequestMuteChannel(eVolumeChannels channel, bool mute, const BooleanStateRequests::Source& requester,
                                   int priority);

    static float ConvertLinearScalarToLogarithmicValue(float scalar);
    static std::string_view GetMizerGroupNameFromChannelType(eVolumeChannels channel);

    /// These give the source that plays, which goes on to other sounds once this one has ended; or null, when no group
    /// has the id or the pool is full.
    AudioSource* PlayOneShotSFX(std::string_view soundGroupID, float delay = 0,
                                DOnSoundCompleted onCompletedAction = nullptr, SoundTag tagName = {},
                                std::string_view spawnBehaviour = kDefaultSpawnBehaviour);
    // The overloads differ in where the sound is: this one takes a fixed point, the one above no
    // place at all, and the one below an object to follow.
    AudioSource* PlayOneShotSFX(std::string_view soundGroupID, Vector3 location, float delay = 0,
                                DOnSoundCompleted onCompletedAction = nullptr, SoundTag tagName = {},
                                std::string_view spawnBehaviour = kDefaultSpawnBehaviour);
    // A bare 0 as the second argument fits both this and the plain delay, and does not compile;
    // write 0.0f for a delay.
    AudioSource* PlayOneShotSFX(std::string_view soundGroupID, SceneObject* followTarget, float delay = 0,
                                DOnSoundCompleted onCompletedAction = nullptr, SoundTag tagName = {},
                                std::string_view spawnBehaviour = kDefaultSpawnBehaviour);
    // Drawn from the looping pool, which is apart from that of the one-shots, so a burst of short
    // effects cannot use up its sources.
    AudioSource* PlayLoopingSFX(std::string_view soundGroupID, float delay = 0,
                                DOnSoundCompleted onCompletedAction = nullptr, SoundTag tagName = {},
                                std::string_view spawnBehaviour = kDefaultSpawnBehaviour);
    AudioSource* PlayLoopingSFX(std::string_view soundGroupID, Vector3 location, float delay = 0,
                                DOnSoundCompleted onCompletedAction = nullptr, SoundTag tagName = {},
                                std::string_view spawnBehaviour = kDefaultSpawnBehaviour);
    AudioSource* PlayLoopingSFX(std::string_view soundGroupID, SceneObject* followTarget, float delay = 0,
                                DOnSoundCompleted onCompletedAction = nullptr, SoundTag tagName = {},
                                std::string_view spawnBehaviour = kDefaultSpawnBehaviour);

    // Covers looping effects alone; one-shots and music are not part of it.
    void StopAllLoopingAudio();
    void StopAllLoopingAudioByGroupName(std::string_view soundGroupID);
    void StopAllLoopingAudioByClipName(std::string_view clipName);
    void StopAllLoopingAudioByTag(SoundTag tagName);
    void StopAllLoopingAudioByTrackedTransform(const SceneObject* followTarget);
    /// Unlike the others, does not cancel a delayed start.
    void StopLoopingAudioByAudioSource(AudioSource* source);

    /// One-shot effects come before looping ones.
    AudioSource* GetPlayingAudioSourceByTag(SoundTag tagName) const;
    AudioSource* GetPlayingAudioSourceByClipName(std::string_view clipName) const;
    void GetAllPlayingAudioSourcesByTag(SoundTag tagName, std::vector<Ref<AudioSource>>& sources) const;
    void GetAllPlayingAudioSourcesByClipName(std::string_view clipName, std::vector<Ref<AudioSource>>& sources) const;

    /// Music that is already playing goes on, unless `allowRetrigger`.
    void PlayMusic(std::string_view soundGroupID, float crossFadeTime = 0, bool allowRetrigger = false);
    void FadeMusicOut(float fadeTime);
    void FadeGameSFXOut(float fadeTime, bool resetFadeOnActiveSceneChange);
    /// Returns the game's effects to full volume, whatever their channel is set to.
    void ResetGameSFXFade();

    // Static, so that an object can name itself as the target before any facade exists. The latest
    // call wins, and the facade reads the target anew each time it places the listener.
    static void MakeAudioListenerTrackTransform(SceneObject* followTarget);
    static SceneObject* _pAudioListenerFollowTransform() { return _audioListenerFollowTransform; }

    // Shared by all instances, so the target outlasts a change of facade.
    static inline Ref<SceneObject> _audioListenerFollowTransform;

private:
    // The mute and volume state of one channel. Muting leaves _volume as it is, so the level is
    // still known when the channel is heard again.
    struct MixerGroupVolume {
        // The two mutes are kept apart so that ending one does not lift the other: with the user's
        // mute on, a requester that lets go leaves the channel silent.
        bool _pMute() const { return _requestedMute || _userMute; }
        void RequestMute(bool wantMute, const BooleanStateRequests::Source& requester, int priority) {
            // Does not set _requestedMute itself; that is left to _muteRequests, which weighs the
            // requests and writes the outcome through its callback.
            _muteRequests.RequestState(wantMute, requester, priority, true);
        }

        bool _userMute = false;
        float _volume = 1;
        bool _requestedMute = false;
        // Both callbacks hold the address of this object, so it must stay where it was made: those
        // of a copy would still read and write the original. The array _volumes builds its
        // elements in place and keeps them there.
        BooleanStateRequests _muteRequests{[this](bool mute) { _requestedMute = mute; },
                                           [this] { return _requestedMute; }};
    };

    // Must equal the number of real channels, as each one's value is its index in _volumes.
    static constexpr int kChannelCount = static_cast<int>(eVolumeChannels::NUM_CHANNELS);

    void OnCreate() override;
    void OnDestroy() override;
    void startInitialising() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void Initialise();
    AudioSource& MakeMusicTrack(std::string name, AudioMixerGroup* output);
    void MakeListener();
    // Does nothing until there are both a target and a listener, so it may be called at any time.
    void FollowWithListener();
    // Never ends by itself; it belongs to the component that started it in OnCreate.
    Routine FollowAtEndOfFrame();

    /// Null without a facade or a mixer.
    static MixerGroupVolume* FindVolume(eVolumeChannels channel);
    void ApplyChannelVolume(eVolumeChannels channel);
    void SetMixerDecibels(std::string_view parameter, float decibels);
    float MixerDecibels(std::string_view parameter) const;
    void LoadLevels();
    void SaveLevels() const;

    const SoundFacadeSoundEffectInfo* FindEffect(std::string_view soundGroupID) const;
    AudioSource* HandleOneShotCreation(std::string_view soundGroupID, SoundRequest request, std::string_view behaviour);
    AudioSource* HandleLoopingCreation(std::string_view soundGroupID, SoundRequest request, std::string_view behaviour);

    void BeginMusicFade(float duration);
    void UpdateMusicFade();
    /// Opens the current track's fader fully, and shuts and stops the other.
    void SettleMusicTracks();
    /// The same at once, with the sources of the stopped tracks turned down as well.
    void CutToCurrentTrack();
    void UpdateGameSfxFade();

    static inline Ref<SoundFacade> _instance;

    // Governs both loading at the start and saving at the end; when false, the channels begin with
    // their defaults.
    bool _saveLevels = false;
    Ref<AudioMixer> _mixerProject;
    Ref<AudioMixerGroup> _mixerGroupMusicTrack1;
    Ref<AudioMixerGroup> _mixerGroupMusicTrack2;
    // Fixed when Initialise builds the pools, so a later change has no effect. This is the limit
    // on one-shots at one time; beyond it a Play call gives null.
    int _oneShotPoolSize = 32;
    int _loopingPoolSize = 16;
    // The authored lists. Initialise copies them into the lookups by name, so names should be
    // unique within each list.
    std::vector<SoundFacadeMusicInfo> _music;
    std::vector<SoundFacadeSoundEffectInfo> _soundEffectGroups;
    bool _debugReportPoolStatus = false;

    bool _initialised = false;
    // Apart from _initialised, as a facade may be destroyed before it has read the saved levels,
    // and must then not write its defaults over them.
    bool _hasLoadedLevels = false;
    // std::less<> lets a string_view be looked up without making a std::string for each call.
    std::map<std::string, SoundFacadeMusicInfo, std::less<>> _musicLookup;
    std::map<std::string, SoundFacadeSoundEffectInfo, std::less<>> _sfxLookup;
    std::array<MixerGroupVolume, kChannelCount> _volumes;
    // Both pools are null until Initialise; _initialised tells the frame callbacks that they are
    // there.
    std::unique_ptr<SoundFacadePool> _oneShotPool;
    std::unique_ptr<SoundFacadePool> _loopingPool;
    Ref<AudioListener> _listener;

    eMusicState _currentMusicState = eMusicState::NONE;
    Ref<AudioSource> _asMusic1;
    Ref<AudioSource> _asMusic2;
    // Null until there is music. It does not own the group, so whatever holds the group must
    // outlive it.
    const SoundFacadeMusicInfo* _currentMusicGroup = nullptr;
    bool _isMusicFading = false;
    // In seconds of _pRealTime, like the fade of the game's effects, so a fade must not be
    // measured against scaled time.
    float _musicFadeStartTime = 0;
    float _musicFadeDuration = 0;
    // One starting level for each track, in decibels, since the two faders need not stand at the
    // same level when a fade begins.
    float _music1FadeStartDB = 0;
    float _music2FadeStartDB = 0;

    // A separate set of fade state, so that the game's effects and the music can fade at the same
    // time with different lengths.
    bool _isGameSfxFading = false;
    float _gameSfxFadeStartTime = 0;
    float _gameSfxFadeDuration = 0;
    float _gameSfxFadeStartDB = 0;
};
