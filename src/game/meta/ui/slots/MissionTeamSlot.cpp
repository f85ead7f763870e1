/*
 * Sets a character's avatar once in Configure, then reads their health each frame. Death sends the
 * slot back to its pool, which drops the record, so OnFrame stays idle until the next Configure.
 */
#include "game/meta/ui/slots/MissionTeamSlot.h"

#include <algorithm>

#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/ui/Image.h"
#include "game/meta/data/GameData.h"

namespace {

/// So that the bar of the living never looks empty.
constexpr float kLeastFill = 0.1f;

}  // namespace

void MissionTeamSlot::Describe(TypeBuilder<MissionTeamSlot>& type) {
    type.Field("_avatar", &MissionTeamSlot::_avatar).Field("_healthBar", &MissionTeamSlot::_healthBar);
}

void MissionTeamSlot::Configure(const CharacterInfoPtr& info) {
    _characterInfo = info;
    const GameData* gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    if (info && gameData && _avatar) _avatar->SetSprite(gameData->GetCharacterAvatar(info->_character));
}

void MissionTeamSlot::OnFrame() {
    if (!_characterInfo) return;
    // A health of 0.6 fills 0.6 of the bar, while 0.05 still fills 0.1.
    if (_healthBar) _healthBar->SetFillAmount(std::max(_characterInfo->NormalisedHealth(), kLeastFill));
    // Comes last because the return clears _characterInfo, which the steps above read.
    if (_characterInfo->IsDead() && _pool) _pool->ReturnToPool(&Object());
}
