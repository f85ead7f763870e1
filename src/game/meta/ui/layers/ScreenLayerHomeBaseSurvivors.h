#pragma once

#include "presentation/screens/ScreenBase.h"

class PrefabPool;
class RectTransform;

/// Shows the face and health of each survivor who lives at the home base.
class ScreenLayerHomeBaseSurvivors : public ScreenBaseT<ScreenLayerHomeBaseSurvivors> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerHomeBaseSurvivors] ";

    static void Describe(TypeBuilder<ScreenLayerHomeBaseSurvivors>& type);

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;

    Ref<PrefabPool> _pool;
    Ref<RectTransform> _slotRoot;
};
