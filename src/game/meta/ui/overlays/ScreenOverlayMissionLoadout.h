#pragma once

#include "game/meta/session/CharacterInfo.h"
#include "presentation/screens/ScreenBase.h"

/// Where the player picks the survivors who come along.
class ScreenOverlayMissionLoadout : public ScreenBaseT<ScreenOverlayMissionLoadout> {
public:
    static void Describe(TypeBuilder<ScreenOverlayMissionLoadout>& type);

    void OnSlotPressed(const CharacterInfoPtr& info);
};
