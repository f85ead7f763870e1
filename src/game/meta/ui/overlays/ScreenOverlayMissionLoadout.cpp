/*
 * Lets the player fill a mission team from the home base's characters. Each showing reads the team
 * limit, then fills the count, the slots and the mission's name. A slot press toggles its
 * character in HomeBaseManager, which holds the selection; the overlay keeps just the limit and a
 * map from character to slot. Closing drops the mission and the team, while starting hands over to
 * the manager.
 */
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"

#include <fmt/format.h>

#include "app/pools/PrefabPool.h"
#include "engine/core/Text.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/meta/data/GameData.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/ScreenHelper.h"
#include "game/meta/ui/Widgets.h"
#include "game/meta/ui/screens/ScreenMissionSelect.h"
#include "game/meta/ui/slots/MissionSlot.h"
#include "game/meta/ui/slots/SurvivorMissionSlot.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionController.h"

void ScreenOverlayMissionLoadout::Describe(TypeBuilder<ScreenOverlayMissionLoadout>& type) {
    type.Base<ScreenBase>()
        .Field("_slotPool", &ScreenOverlayMissionLoadout::_slotPool)
        .Field("_slotRoot", &ScreenOverlayMissionLoadout::_slotRoot)
        .Field("_teamCountText", &ScreenOverlayMissionLoadout::_teamCountText)
        .Field("_missionNameText", &ScreenOverlayMissionLoadout::_missionNameText)
        .Field("_missionNameTextBg", &ScreenOverlayMissionLoadout::_missionNameTextBg)
        .Method("OnBtnClose", &ScreenOverlayMissionLoadout::OnBtnClose)
        .Method("OnBtnStartMission", &ScreenOverlayMissionLoadout::OnBtnStartMission);
}

void ScreenOverlayMissionLoadout::OnInitialise() {
    ScreenBase::OnInitialise();
    if (_slotPool) _slotPool->Initialize();
}

void ScreenOverlayMissionLoadout::OnShowScreen() {
    ScreenBase::OnShowScreen();
    const GameData* gameData = PlayerSession::_pGameData();
    // Read before UpdateTeamCount, which prints it. Without game data the limit is 0, and
    // OnSlotPressed then lets nobody join.
    _maxTeamMembers = gameData ? gameData->_pMaxTeamMembers() : 0;
    UpdateTeamCount();
    BuildSlots();
    UpdateMissionName();
}

void ScreenOverlayMissionLoadout::BuildSlots() {
    // Gives back the slots of the last showing before taking new ones, or the list would grow each
    // time the overlay is shown.
    if (_slotPool) _slotPool->ReturnAllToPool();
    _slotDict.Clear();
    for (const CharacterInfoPtr& info : PlayerSession::GetCharacterInfosForHomebase()) {
        auto* slot = Widgets::TakeSlot<SurvivorMissionSlot>(_slotPool, _slotRoot);
        // A character who gets no slot is left out of the list and the map; the others still get
        // theirs.
        if (!slot) continue;
        slot->Configure(info);
        _slotDict.Set(info, slot);
    }
}

void ScreenOverlayMissionLoadout::UpdateMissionName() {
    const Mission* mission = MissionController::_pCurrentMission();
    if (!_missionNameText || !mission) return;
    const std::string category = Text::ToUpper(MissionSlot::CategoryName(*mission));
    const std::string name = Text::ToUpper(mission->_pName());
    _missionNameText->SetText(fmt::format("<color=white>{}:</color> {}", category, name));
    // The same words without the colour tag, so that this label keeps its own colour.
    Widgets::SetText(_missionNameTextBg, fmt::format("{}: {}", category, name));
}

void ScreenOverlayMissionLoadout::UpdateTeamCount() {
    const HomeBaseManager* manager = HomeBaseManager::_pInstance();
    const int selected = manager ? manager->_pNumSelectedCharactersForMission() : 0;
    Widgets::SetText(_teamCountText, fmt::format("{} OF {}", selected, _maxTeamMembers));
}

void ScreenOverlayMissionLoadout::OnSlotPressed(const CharacterInfoPtr& info) {
    HomeBaseManager* manager = HomeBaseManager::_pInstance();
    if (!manager) return;
    const bool isJoining = !manager->IsCharacterSelectedForMission(info);
    // The limit holds back joining alone. With 3 of 3 chosen, a press on a fourth character does
    // nothing, but a press on a chosen one still frees a place.
    if (isJoining && manager->_pNumSelectedCharactersForMission() >= _maxTeamMembers) return;

    if (isJoining) {
        manager->SelectCharacterForMission(info);
    } else {
        manager->UnSelectCharacterForMission(info);
    }
    // The map may hold no slot for this character, as BuildSlots can skip one. The selection has
    // changed all the same.
    if (const auto* slot = _slotDict.Find(info)) (*slot)->ShowSelected(isJoining);
    UpdateTeamCount();
}

void ScreenOverlayMissionLoadout::OnBtnClose() {
    EndFlow();
    // The mission and the team are given up before mission select is shown, so that it opens with
    // neither still set.
    MissionController::OnMissionDeselected();
    PlayerSession::OnMissionEnd();
    if (auto* manager = HomeBaseManager::_pInstance()) manager->ClearSelectedCharactersForMission();
    ScreenHelper::ShowScreen(ScreenMissionSelect::_pInstance(), true);
}

void ScreenOverlayMissionLoadout::OnBtnStartMission() {
    // Unlike OnBtnClose, this leaves the selection in place, so the manager still has the team
    // when StartMission runs.
    EndFlow();
    if (auto* manager = HomeBaseManager::_pInstance()) manager->StartMission();
}
