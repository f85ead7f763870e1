#pragma once

#include "engine/core/OrderedMap.h"
#include "game/meta/session/CharacterInfo.h"
#include "presentation/screens/ScreenBase.h"

class Label;
class PrefabPool;
class RectTransform;
class SurvivorMissionSlot;

/// Where the player picks the survivors who come along.
class ScreenOverlayMissionLoadout : public ScreenBaseT<ScreenOverlayMissionLoadout> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenOverlayMissionLoadout] ";

    static void Describe(TypeBuilder<ScreenOverlayMissionLoadout>& type);

    void OnSlotPressed(const CharacterInfoPtr& info);
    /// Takes back the choice of mission and team, and returns to mission select.
    void OnBtnClose();
    void OnBtnStartMission();

private:
    void OnInitialise() override;
    void OnShowScreen() override;

    void BuildSlots();
    void UpdateMissionName();
    void UpdateTeamCount();

    Ref<PrefabPool> _slotPool;
    Ref<RectTransform> _slotRoot;
    Ref<Label> _teamCountText;
    Ref<Label> _missionNameText;
    Ref<Label> _missionNameTextBg;

    OrderedMap<CharacterInfoPtr, Ref<SurvivorMissionSlot>> _slotDict;
    int _maxTeamMembers = 0;
};
