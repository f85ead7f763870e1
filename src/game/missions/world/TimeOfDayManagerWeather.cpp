/*
 * Runs the manager's rain and lightning. HandleRain works out the new state from an asset's flags
 * and the rain so far, switches the sound and the player's rain, and records the result in
 * MissionController, where OnFrame looks before it starts a flash. Flashes touch only the main
 * light and return it to `_lightIntensity`.
 */
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/missions/MissionSceneManager.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"
#include "presentation/audio/SoundFacade.h"

namespace {

constexpr float kMinLightningInterval = 3;
constexpr float kMaxLightningInterval = 8;
constexpr float kFirstFlashIntensity = 3;
constexpr float kFirstFlashTime = 0.2f;
constexpr float kTimeBetweenFlashes = 0.5f;
constexpr float kSecondFlashIntensity = 5;
constexpr float kSecondFlashTime = 0.1f;

void SetRainOnPlayer(bool isRaining) {
    if (Player* player = MissionSceneManager::CurrentPlayer()) player->SetIsRaining(isRaining);
}

void StopRainSound() {
    if (SoundFacade::_pExists())
        SoundFacade::_pInstance()->StopAllLoopingAudioByGroupName(GlobalDefines::AUDIO_GROUP_RAIN);
}

}  // namespace

void TimeOfDayManager::OnFrame() {
    if (!MissionSceneManager::_pInstance() || !MissionController::IsRaining()) return;
    if (_isTransitioningLightData || _lightningFlashRoutine.IsRunning()) return;
    // Dry weather does not move the time on, so rain after a long dry spell flashes at once.
    if (Time::Now() > _nextLightningFlashTime) _lightningFlashRoutine = StartRoutine(FlashLightning());
}

// The loop plays in SoundFacade and could otherwise go on after this component is gone.
void TimeOfDayManager::OnDestroy() { StopRainSound(); }

void TimeOfDayManager::HandleRain(const TimeOfDayData* data) {
    if (!data) return;
    // Rain goes on unless told to stop, and dry weather stays dry unless told to start, so an
    // asset with both flags set switches to the other.
    const bool isRaining = MissionController::IsRaining() ? !data->_stopRain : data->_startRain;
    if (isRaining) {
        StartRain();
    } else {
        StopRain();
    }
    MissionController::SetIsRaining(isRaining);
}

void TimeOfDayManager::StartRain() {
    if (!_isPlayingRainAudio && SoundFacade::_pExists()) {
        SoundFacade::_pInstance()->PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_RAIN);
    }
    _isPlayingRainAudio = true;
    SetRainOnPlayer(true);
}

void TimeOfDayManager::StopRain() {
    if (_isPlayingRainAudio) StopRainSound();
    _isPlayingRainAudio = false;
    // A flash that is stopped halfway never reaches its own return to the resting strength.
    SetMainLightIntensity(_lightIntensity);
    _lightningFlashRoutine.Stop();
    SetRainOnPlayer(false);
}

Routine TimeOfDayManager::FlashLightning() {
    SetMainLightIntensity(kFirstFlashIntensity);
    co_await WaitSeconds(kFirstFlashTime);
    SetMainLightIntensity(_lightIntensity);
    co_await WaitSeconds(kTimeBetweenFlashes);
    SetMainLightIntensity(kSecondFlashIntensity);
    co_await WaitSeconds(kSecondFlashTime);
    SetMainLightIntensity(_lightIntensity);
    // Counted from the end of the flash, which lasts 0.2 + 0.5 + 0.1 = 0.8 s, so the next one
    // begins about 3.8 to 8.8 s after this one began, if nothing holds it up.
    ScheduleLightning();
}

void TimeOfDayManager::ScheduleLightning() {
    _nextLightningFlashTime = Time::Now() + Random::Range(kMinLightningInterval, kMaxLightningInterval);
}

void TimeOfDayManager::SetMainLightIntensity(float intensity) {
    if (_mainLight) _mainLight->SetIntensity(intensity);
}
