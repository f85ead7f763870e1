/*
 * Declares a layer that reads its number when shown, with SetLevelText public so that others can
 * update it in between.
 */
#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;

/// Shows the home base's level.
class ScreenLayerBaseLevel : public ScreenBaseT<ScreenLayerBaseLevel> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerBaseLevel] ";

    static void Describe(TypeBuilder<ScreenLayerBaseLevel>& type);

    void SetLevelText(int level);

private:
    void OnShowScreen() override;

    Ref<Label> _baseLevelText;
};
