/*
 * Fills a card from a character's record and switches it between two looks. Configure stores the
 * record and ends with the unselected look; OnPressed later hands that same record to the loadout
 * overlay. A press does not change the look here: that takes a call to ShowSelected.
 */
#include "game/meta/ui/slots/SurvivorMissionSlot.h"

#include "app/startup/KorviScriptableObjectReference.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/meta/data/GameData.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"

void SurvivorMissionSlot::Describe(TypeBuilder<SurvivorMissionSlot>& type) {
    type.Field("_nameText", &SurvivorMissionSlot::_nameText)
        .Field("_descriptionText", &SurvivorMissionSlot::_descriptionText)
        .Field("_selected", &SurvivorMissionSlot::_selected)
        .Field("_unSelected", &SurvivorMissionSlot::_unSelected)
        .Field("_avatar", &SurvivorMissionSlot::_avatar)
        .Field("_avatarBg", &SurvivorMissionSlot::_avatarBg)
        .Field("_bgImgs", &SurvivorMissionSlot::_bgImgs)
        .Field("_bgSelectedColour", &SurvivorMissionSlot::_bgSelectedColour)
        .Field("_bgUnSelectedColour", &SurvivorMissionSlot::_bgUnSelectedColour)
        .Field("_outlineColourSelected", &SurvivorMissionSlot::_outlineColourSelected)
        .Field("_outlineColourUnSelected", &SurvivorMissionSlot::_outlineColourUnSelected)
        .Field("_avatarBgSelected", &SurvivorMissionSlot::_avatarBgSelected)
        .Field("_avatarBgUnSelected", &SurvivorMissionSlot::_avatarBgUnSelected)
        .Method("OnPressed", &SurvivorMissionSlot::OnPressed);
}

// A missing game data asset or a null record leaves the card as it was, including the record that
// a press would report.
void SurvivorMissionSlot::Configure(const CharacterInfoPtr& info) {
    const GameData* gameData = KorviScriptableObjectReference::GetScriptableObject<GameData>();
    if (!gameData || !info) return;
    _characterInfo = info;
    Widgets::SetSprite(_avatar, gameData->GetCharacterAvatar(info->_character));
    Widgets::SetText(_nameText, gameData->GetCharacterName(info->_character));
    Widgets::SetText(_descriptionText, gameData->GetCharacterDescription(info->_character));
    // A card filled anew starts unselected, so a selection has to be shown after Configure, not
    // before it.
    ShowSelected(false);
}

void SurvivorMissionSlot::ShowSelected(bool isSelected) {
    Widgets::Show(_selected, isSelected);
    Widgets::Show(_unSelected, !isSelected);
    // The label is called directly here, not through Widgets, so it needs a null test of its own.
    if (_nameText) _nameText->SetOutlineColor(isSelected ? _outlineColourSelected : _outlineColourUnSelected);
    for (Image* background : _bgImgs)
        Widgets::SetColor(background, isSelected ? _bgSelectedColour : _bgUnSelectedColour);
    Widgets::SetSprite(_avatarBg, isSelected ? _avatarBgSelected : _avatarBgUnSelected);
}

void SurvivorMissionSlot::OnPressed() {
    // Without a loadout instance the press is dropped.
    if (auto* loadout = ScreenOverlayMissionLoadout::_pInstance()) loadout->OnSlotPressed(_characterInfo);
}
