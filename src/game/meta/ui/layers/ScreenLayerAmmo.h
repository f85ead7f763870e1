#pragma once

#include <vector>

#include "presentation/screens/ScreenBase.h"

class Label;
class ResourceSlot;

/// A pip for each round of the player's magazine, and the number of clips.
class ScreenLayerAmmo : public ScreenBaseT<ScreenLayerAmmo> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerAmmo] ";

    static void Describe(TypeBuilder<ScreenLayerAmmo>& type);

    void UpdateAmmo(int ammo);
    void UpdateClips(int clips);

private:
    void OnShowScreen() override;
    void OnExitScreen() override;

    Ref<Label> _clipsText;
    std::vector<Ref<ResourceSlot>> _slots;
};
