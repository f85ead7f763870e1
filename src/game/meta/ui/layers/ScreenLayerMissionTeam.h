#pragma once

#include "game/meta/session/CharacterInfo.h"
#include "presentation/screens/ScreenBase.h"

class PrefabPool;
class RectTransform;

/// Shows the face and health of each survivor on the mission.
class ScreenLayerMissionTeam : public ScreenBaseT<ScreenLayerMissionTeam> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerMissionTeam] ";

    static void Describe(TypeBuilder<ScreenLayerMissionTeam>& type);

    void Configure();
    void AddSlot(const CharacterInfoPtr& info);

private:
    void OnRegisterScreen() override;

    Ref<PrefabPool> _pool;
    Ref<RectTransform> _slotRoot;
};
