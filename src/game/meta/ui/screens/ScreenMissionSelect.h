/*
 * Declares the mission-select screen, which takes its slots from a pool.
 */
#pragma once

#include "presentation/screens/ScreenBase.h"

class PrefabPool;
class RectTransform;

/// Lists every mission but the tutorial.
class ScreenMissionSelect : public ScreenBaseT<ScreenMissionSelect> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenMissionSelect] ";

    static void Describe(TypeBuilder<ScreenMissionSelect>& type);

    // Rebuilds the whole list; OnShowScreen calls it.
    void Configure();
    void OnBthClose();

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;

    // Without a pool, Configure returns before it touches the list.
    Ref<PrefabPool> _slotPool;
    Ref<RectTransform> _slotRoot;
};
