/*
 * Sets up the tutorial scene: publishes itself as the instance that FtueModuleBase waits for,
 * shows the intro unless the save says that it was shown, and hands the player a clip whenever the
 * content's listener is invoked.
 */
#include "game/meta/tutorial/InitialFtueSceneManager.h"

#include "game/characters/player/Player.h"
#include "game/characters/survivors/Survivor.h"
#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/GameEventListener.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/overlays/ScreenOverlayFtueIntro.h"
#include "game/missions/MissionSceneManager.h"
#include "savedata/SaveDataFacade.h"

void InitialFtueSceneManager::Describe(TypeBuilder<InitialFtueSceneManager>& type) {
    type.Field("_survivor", &InitialFtueSceneManager::_survivor)
        .Field("_playerDialogueData", &InitialFtueSceneManager::_playerDialogueData)
        .Field("_givePlayerAmmoEventListener", &InitialFtueSceneManager::_givePlayerAmmoEventListener);
}

void InitialFtueSceneManager::OnCreate() {
    // The first manager keeps the place; another one created while it exists does not replace it.
    if (!_sInstance) _sInstance = this;
    if (!SaveDataFacade::HasKey(SAVE_KEY)) {
        ScreenHelper::ShowScreen(ScreenOverlayFtueIntro::_pInstance(), true);
        // Only the presence of the key is tested above, so the stored value makes no difference.
        SaveDataFacade::SetBool(SAVE_KEY, true);
    }
    if (_givePlayerAmmoEventListener) {
        _givePlayerAmmoEventListener->_OnInvoked.Subscribe(this, &InitialFtueSceneManager::GivePlayerAmmo);
    }
}

void InitialFtueSceneManager::GivePlayerAmmo() {
    const MissionSceneManager* scene = MissionSceneManager::_pInstance();
    // Without a player the event passes with no effect.
    if (scene && scene->_pPlayer()) scene->_pPlayer()->AddAmmoClip(1);
}
