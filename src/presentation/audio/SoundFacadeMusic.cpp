/*
 * Plays music on two sources that take turns, and fades the mixer parameters of both tracks and of
 * the game's effects. _currentMusicState names the track that should be heard; PlayMusic switches
 * it, FadeMusicOut sets it to NONE, and the fade and settle steps derive each track's direction
 * from it. BeginMusicFade must come after that change and before UpdateMusicFade, which works from
 * the start values recorded there. Times are unscaled.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "foundation/math/Easing.h"
#include "presentation/audio/SoundFacade.h"

namespace {

/// A fader on its way up rises fast at first, and one on its way down falls slowly at first, so that a cross-fade has
/// no hole in the middle.
float FadedDecibels(float startDecibels, bool isRising, float time, float duration) {
    const auto curve = isRising ? Easing::EaseType::EaseOutCircle : Easing::EaseType::EaseInCircle;
    const float end = isRising ? SoundFacade::VOLUME_DB_MAX : SoundFacade::VOLUME_DB_MIN;
    // With the usual circular curves, half the duration takes a rising track about 87 percent of
    // its way in decibels and a falling one about 13 percent.
    return Math::Lerp(startDecibels, end, Easing::Ease(curve, time, duration, 0.f, 1.f));
}

}  // namespace

void SoundFacade::PlayMusic(std::string_view soundGroupID, float crossFadeTime, bool allowRetrigger) {
    const auto entry = _musicLookup.find(soundGroupID);
    if (entry == _musicLookup.end()) return Log::Error("No Music with Group ID Key: {}", soundGroupID);
    const SoundFacadeMusicInfo& music = entry->second;
    // Groups are compared by address, so the same entry of _musicLookup counts as the same music.
    if (&music == _currentMusicGroup && !allowRetrigger) return;

    _currentMusicGroup = &music;
    // From NONE the first track is taken, then they alternate: TRACK1, TRACK2, TRACK1. The old
    // track is left playing so that it can fade out under the new one.
    _currentMusicState = _currentMusicState == eMusicState::TRACK1 ? eMusicState::TRACK2 : eMusicState::TRACK1;
    AudioSource& track = _currentMusicState == eMusicState::TRACK1 ? *_asMusic1 : *_asMusic2;
    track.SetClip(music.GetClip());
    track.SetVolume(music.volume);
    track.SetPan(music.pan);
    track.Play();

    if (crossFadeTime > 0) return BeginMusicFade(crossFadeTime);
    CutToCurrentTrack();
}

void SoundFacade::FadeMusicOut(float fadeTime) {
    _currentMusicState = eMusicState::NONE;
    if (fadeTime > 0) return BeginMusicFade(fadeTime);
    CutToCurrentTrack();
}

void SoundFacade::BeginMusicFade(float duration) {
    // Starting from what the mixer holds now, a fade that interrupts another goes on from the
    // levels reached and does not jump.
    _music1FadeStartDB = MixerDecibels(MIXER_PARAM_VOL_MUSIC1);
    _music2FadeStartDB = MixerDecibels(MIXER_PARAM_VOL_MUSIC2);
    _musicFadeStartTime = Time::UnscaledNow();
    _musicFadeDuration = duration;
    _isMusicFading = true;
}

void SoundFacade::UpdateMusicFade() {
    const float time = Time::UnscaledNow() - _musicFadeStartTime;
    // The last step goes to SettleMusicTracks, which sets the exact end levels and stops the
    // silent source, whatever the last frame's timing was.
    if (time >= _musicFadeDuration) {
        _isMusicFading = false;
        return SettleMusicTracks();
    }
    const auto fade = [&](std::string_view parameter, float startDecibels, eMusicState track) {
        SetMixerDecibels(parameter,
                         FadedDecibels(startDecibels, _currentMusicState == track, time, _musicFadeDuration));
    };
    fade(MIXER_PARAM_VOL_MUSIC1, _music1FadeStartDB, eMusicState::TRACK1);
    fade(MIXER_PARAM_VOL_MUSIC2, _music2FadeStartDB, eMusicState::TRACK2);
}

void SoundFacade::SettleMusicTracks() {
    const auto settle = [&](std::string_view parameter, AudioSource& source, eMusicState track) {
        SetMixerDecibels(parameter, _currentMusicState == track ? VOLUME_DB_MAX : VOLUME_DB_MIN);
        if (_currentMusicState != track) source.Stop();
    };
    settle(MIXER_PARAM_VOL_MUSIC1, *_asMusic1, eMusicState::TRACK1);
    settle(MIXER_PARAM_VOL_MUSIC2, *_asMusic2, eMusicState::TRACK2);
    // With the group forgotten, PlayMusic can start the same music again without allowRetrigger.
    if (_currentMusicState == eMusicState::NONE) _currentMusicGroup = nullptr;
}

void SoundFacade::CutToCurrentTrack() {
    if (_currentMusicState != eMusicState::TRACK1) _asMusic1->SetVolume(0);
    if (_currentMusicState != eMusicState::TRACK2) _asMusic2->SetVolume(0);
    SettleMusicTracks();
}

void SoundFacade::FadeGameSFXOut(float fadeTime, bool resetFadeOnActiveSceneChange) {
    // Dropping any earlier subscription first keeps repeated calls from piling up handlers, and
    // lets a call without the reset cancel one that asked for it.
    Scenes::OnActiveChanged().Unsubscribe(this);
    if (fadeTime > 0) {
        _isGameSfxFading = true;
        _gameSfxFadeStartTime = Time::UnscaledNow();
        _gameSfxFadeDuration = fadeTime;
        _gameSfxFadeStartDB = MixerDecibels(MIXER_PARAM_VOL_SFX_GAME);
    } else {
        SetMixerDecibels(MIXER_PARAM_VOL_SFX_GAME, VOLUME_DB_MIN);
    }
    if (!resetFadeOnActiveSceneChange) return;
    Scenes::OnActiveChanged().Subscribe(this, [this](const std::string&, const std::string&) { ResetGameSFXFade(); });
}

void SoundFacade::ResetGameSFXFade() {
    // The handler removes itself, so one request resets the level at one scene change only.
    Scenes::OnActiveChanged().Unsubscribe(this);
    _isGameSfxFading = false;
    SetMixerDecibels(MIXER_PARAM_VOL_SFX_GAME, VOLUME_DB_MAX);
}

void SoundFacade::UpdateGameSfxFade() {
    const float time = Time::UnscaledNow() - _gameSfxFadeStartTime;
    // Decided before the level is written, so the update that ends the fade writes exactly
    // VOLUME_DB_MIN.
    _isGameSfxFading = time < _gameSfxFadeDuration;
    SetMixerDecibels(
        MIXER_PARAM_VOL_SFX_GAME,
        _isGameSfxFading ? FadedDecibels(_gameSfxFadeStartDB, false, time, _gameSfxFadeDuration) : VOLUME_DB_MIN);
}
