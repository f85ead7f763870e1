/*
 * Fills a mission's card and passes the mission on when the card is pressed. Configure keeps the
 * mission and picks the card's look by whether it is locked. A press ends mission select's flow
 * and hands the kept mission to the mission controller.
 */
#include "game/meta/ui/slots/MissionSlot.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/characters/GlobalDefines.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/screens/ScreenMissionSelect.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionController.h"
#include "presentation/ui/ProjectButton.h"

void MissionSlot::Describe(TypeBuilder<MissionSlot>& type) {
    type.Field("_nameText", &MissionSlot::_nameText)
        .Field("_descriptionText", &MissionSlot::_descriptionText)
        .Field("_missionImg", &MissionSlot::_missionImg)
        .Field("_bgImg", &MissionSlot::_bgImg)
        .Field("_btn", &MissionSlot::_btn)
        .Field("_comingSoon", &MissionSlot::_comingSoon)
        .Field("_bgDefaultColour", &MissionSlot::_bgDefaultColour)
        .Field("_bgLockedColour", &MissionSlot::_bgLockedColour)
        .Field("_outlineColourDefault", &MissionSlot::_outlineColourDefault)
        .Field("_outlineColourLocked", &MissionSlot::_outlineColourLocked)
        .Method("OnBtnPressed", &MissionSlot::OnBtnPressed);
}

std::string_view MissionSlot::CategoryName(const Mission& mission) {
    const auto& names = GlobalDefines::MISSION_CAT_TO_NAME_LOOKUP;
    const auto found = names.find(mission._pCategory());
    return found == names.end() ? "Mission" : found->second;
}

void MissionSlot::Configure(Mission* mission) {
    _mission = mission;
    // A null mission is stored, but the card keeps its earlier look.
    if (!mission) return;
    const bool isLocked = mission->_pIsLocked();
    // A mission named "Harbour" whose category is not in the lookup reads "Mission: Harbour".
    Widgets::SetText(_nameText, fmt::format("{}: {}", CategoryName(*mission), mission->_pName()));
    // Cards come from a pool and may have shown another mission before, so each choice between
    // locked and open sets both cases. Setting the locked look alone would leave it on a card
    // reused for an open mission.
    if (_nameText) _nameText->SetOutlineColor(isLocked ? _outlineColourLocked : _outlineColourDefault);
    Widgets::SetText(_descriptionText, mission->_pDescription());
    Widgets::SetSprite(_missionImg, mission->_pMissionSprite());
    Widgets::SetColor(_bgImg, isLocked ? _bgLockedColour : _bgDefaultColour);
    // This is where a locked mission is held back; OnBtnPressed does not test the lock.
    if (_btn) _btn->SetInteractable(!isLocked);
    Widgets::Show(_comingSoon, isLocked);
}

void MissionSlot::OnBtnPressed() {
    // Mission select's flow ends before the controller hears of the choice, so whatever the
    // controller opens does not meet it still running.
    ScreenHelper::EndScreenFlow(ScreenMissionSelect::_pInstance());
    MissionController::OnMissionSelected(_mission);
}
