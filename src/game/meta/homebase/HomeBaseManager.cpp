/*
 * Sets up the home base when its scene starts and steers it until the player leaves. OnCreate
 * gathers the areas, starts the sounds and spawns the people. OnFirstFrame then plays the cutscene
 * that a static flag asks for, or goes straight to OnArrived, which opens the home screen, awards
 * the mission bonus and looks for upgrades. After that each frame refreshes the upgrade offer, and
 * StartMission hands the chosen team to the session before it clears up and starts the mission.
 */
#include "game/meta/homebase/HomeBaseManager.h"

#include <algorithm>
#include <utility>

#include "app/pools/ObjectPool.h"
#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "foundation/extensions/ListExtensions.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/data/GameData.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/homebase/CutsceneMissionComplete.h"
#include "game/meta/homebase/CutsceneMissionFail.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayUpgradeArea.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/screens/ScreenMissionSelect.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/CameraManager.h"
#include "presentation/audio/SoundFacade.h"

namespace {

/// The dead are heard from beyond the walls.
constexpr float kAmbienceVolume = 0.1f;

void StartSounds() {
    if (!SoundFacade::_pExists()) return;
    SoundFacade& sound = *SoundFacade::_pInstance();
    sound.PlayMusic(GlobalDefines::AUDIO_MUSIC_HOME_BASE);
    if (AudioSource* ambience = sound.PlayLoopingSFX(GlobalDefines::AUDIO_GROUP_ZOMBIE_AMBIENCE)) {
        ambience->SetVolume(kAmbienceVolume);
    }
}

void StopLoopingSounds() {
    // Tested because this also runs from OnDestroy, when the sound facade may already be gone.
    if (SoundFacade::_pExists()) SoundFacade::_pInstance()->StopAllLoopingAudio();
}

}  // namespace

void HomeBaseManager::Describe(TypeBuilder<HomeBaseManager>& type) {
    type.Field("_playerSpawnPoint", &HomeBaseManager::_playerSpawnPoint)
        .Field("_missionSelectListener", &HomeBaseManager::_missionSelectListener)
        .Field("_spawnArea", &HomeBaseManager::_spawnArea)
        .Field("_cutsceneMissionComplete", &HomeBaseManager::_cutsceneMissionComplete)
        .Field("_cutsceneMissionFail", &HomeBaseManager::_cutsceneMissionFail)
        .Field("_zombieSpawnPoints", &HomeBaseManager::_zombieSpawnPoints);
}

void HomeBaseManager::OnCreate() {
    // The first manager created stays the instance; a second one does not replace it.
    if (!_sInstance) _sInstance = this;
    // Must be loaded before anyone is spawned, since SpawnPlayer and SpawnSurvivor do nothing
    // without it.
    _gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    _areas = Scenes::FindComponents<HomeBaseArea>();
    // This order decides which upgrade is offered first. The sort is stable, so areas with equal
    // focus order keep the order in which they were found.
    std::ranges::stable_sort(_areas, {}, [](const HomeBaseArea* area) { return area->_pFocusOrder(); });
    StartSounds();
    if (_missionSelectListener) {
        _missionSelectListener->_OnInvoked.Subscribe(this, &HomeBaseManager::ShowMissionSelectScreen);
    }

    SpawnPlayer();
    for (const CharacterInfoPtr& survivor : PlayerSession::GetCharacterInfosForHomebase()) {
        SpawnSurvivor(*survivor);
        // Outside SpawnSurvivor, so a survivor is revived even when no body could be spawned for
        // them.
        survivor->Revive();
    }
}

void HomeBaseManager::OnFirstFrame() {
    // Reading the flag also clears it, or the next visit would play the scene again. The fail flag
    // is looked at only when this one was not set.
    if (std::exchange(_sPlayMissionCompleteCutscene, false)) {
        ArriveThrough(_cutsceneMissionComplete);
    } else if (std::exchange(_sPlayMissionFailCutscene, false)) {
        ArriveThrough(_cutsceneMissionFail);
    } else {
        OnArrived();
    }
}

void HomeBaseManager::OnFrame() {
    UpdateUpgradePanel();
    if (Input::KeyPressed(Key::X) && !Cutscene::_pIsAnyRunning()) ArriveThrough(_cutsceneMissionFail);
}

void HomeBaseManager::OnDestroy() {
    // A duplicate that is destroyed must not unregister the manager in use.
    if (_sInstance == this) _sInstance = nullptr;
    // Covers departures that do not pass through OnPlayerExitHomeBase, such as the one by way of
    // the barracks.
    StopLoopingSounds();
    // The player can walk off into the barracks in the middle of an offer, and overlays outlive scenes.
    ScreenHelper::EndScreenFlow(ScreenOverlayUpgradeArea::_pInstance());
}

void HomeBaseManager::ArriveThrough(Cutscene* cutscene) {
    // A cutscene that is not assigned must not keep the player from arriving.
    if (!cutscene) return OnArrived();
    // The cutscene may finish after this manager has been destroyed, so the callback holds a Ref
    // and checks it.
    cutscene->Begin([self = Ref(this)] {
        if (self) self->OnArrived();
    });
}

void HomeBaseManager::OnArrived() {
    // The screen comes first because CheckForUpgradableAreas sets a button on it. The bonus comes
    // before that check, so the check sees the state after the award.
    ScreenHelper::ShowScreen(ScreenHomeBase::_pInstance(), false);
    MissionController::AwardMissionXpBonus();
    CheckForUpgradableAreas();
}

void HomeBaseManager::SelectCharacterForMission(const CharacterInfoPtr& info) {
    Extensions::AddExclusive(_selectedCharactersForMission, info);
}

void HomeBaseManager::UnSelectCharacterForMission(const CharacterInfoPtr& info) {
    // Does nothing for a character who was not selected.
    std::erase(_selectedCharactersForMission, info);
}

bool HomeBaseManager::IsCharacterSelectedForMission(const CharacterInfoPtr& info) const {
    return std::ranges::find(_selectedCharactersForMission, info) != _selectedCharactersForMission.end();
}

void HomeBaseManager::ClearSelectedCharactersForMission() { _selectedCharactersForMission.clear(); }

void HomeBaseManager::ShowMissionSelectScreen() { ScreenHelper::ShowScreen(ScreenMissionSelect::_pInstance(), false); }

void HomeBaseManager::StartMission() {
    // The session receives the team before the hub is cleared up and MissionController takes over.
    PlayerSession::OnStartMission(_selectedCharactersForMission);
    OnPlayerExitHomeBase();
    MissionController::StartMission();
}

void HomeBaseManager::OnPlayerExitHomeBase() {
    // The follow camera lets go of the player before the pooled objects are handed back and the
    // mission starts.
    if (auto* cameras = CameraManager::_pInstance()) cameras->ConfigureFollowCamera(nullptr);
    if (ObjectPool::_pExists()) ObjectPool::_pInstance()->ReturnAllPools();
    StopLoopingSounds();
}
