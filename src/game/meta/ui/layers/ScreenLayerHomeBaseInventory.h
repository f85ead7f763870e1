/*
 * Declares the panel of home base resources, whose slots are drawn from a pool.
 */
#pragma once

#include "presentation/screens/ScreenBase.h"

class PrefabPool;
class RectTransform;

/// Shows how much of each resource the home base holds.
class ScreenLayerHomeBaseInventory : public ScreenBaseT<ScreenLayerHomeBaseInventory> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerHomeBaseInventory] ";

    static void Describe(TypeBuilder<ScreenLayerHomeBaseInventory>& type);

    // Reads the amounts anew at each call. Call it after registration, which initialises the pool;
    // without a pool it does nothing.
    void Refresh();

private:
    void OnRegisterScreen() override;
    void OnShowScreen() override;

    Ref<PrefabPool> _pool;
    Ref<RectTransform> _panel;
};
