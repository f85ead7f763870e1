/*
 * Draws the player's ammunition while the layer shows. OnShowScreen subscribes to the session's
 * two ammunition events and fills in the current values, the events then keep them up to date, and
 * OnExitScreen unsubscribes.
 */
#include "game/meta/ui/layers/ScreenLayerAmmo.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/characters/GlobalDefines.h"
#include "game/characters/player/Player.h"
#include "game/characters/weapons/WeaponBase.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/slots/ResourceSlot.h"
#include "game/missions/MissionSceneManager.h"

namespace {

const WeaponBase* PlayerWeapon() {
    const Player* player = MissionSceneManager::CurrentPlayer();
    return player ? player->_pCurrentWeapon() : nullptr;
}

}  // namespace

void ScreenLayerAmmo::Describe(TypeBuilder<ScreenLayerAmmo>& type) {
    type.Base<ScreenBase>().Field("_clipsText", &ScreenLayerAmmo::_clipsText).Field("_slots", &ScreenLayerAmmo::_slots);
}

void ScreenLayerAmmo::OnShowScreen() {
    ScreenBase::OnShowScreen();
    PlayerSession::_OnUpdatePlayerAmmo.Subscribe(this, &ScreenLayerAmmo::UpdateAmmo);
    PlayerSession::_OnUpdatePlayerAmmoClip.Subscribe(this, &ScreenLayerAmmo::UpdateClips);
    const WeaponBase* weapon = PlayerWeapon();
    // Tested after subscribing, so a layer shown before the player has a weapon still gets later
    // updates.
    if (!weapon) return;
    UpdateAmmo(weapon->_pAmmo());
    UpdateClips(PlayerSession::GetNumPlayerAmmoClips());
}

void ScreenLayerAmmo::OnExitScreen() {
    ScreenBase::OnExitScreen();
    PlayerSession::_OnUpdatePlayerAmmo.Unsubscribe(this);
    PlayerSession::_OnUpdatePlayerAmmoClip.Unsubscribe(this);
}

void ScreenLayerAmmo::UpdateAmmo(int ammo) {
    // The event brings only the rounds left; the size of the magazine comes from the weapon.
    const WeaponBase* weapon = PlayerWeapon();
    if (!weapon) return;
    for (int index = 0; index < std::ssize(_slots); ++index) {
        const ResourceSlot* slot = _slots[index];
        if (!slot) continue;
        // With 8 slots, a magazine of 6 and 4 rounds left, slots 0 to 3 are full, 4 and 5 show
        // empty, and 6 and 7 are hidden.
        slot->Object().SetActive(index < weapon->_pMaxAmmo());
        Widgets::Show(slot->_pFull(), index < ammo);
    }
}

void ScreenLayerAmmo::UpdateClips(int clips) {
    // The tags print the maximum at half size: 2 clips give "x2" followed by a smaller slash and
    // limit.
    Widgets::SetText(_clipsText, fmt::format("x{}<size=50%>/{}</size>", clips, GlobalDefines::MAX_AMMO_CLIPS));
}
