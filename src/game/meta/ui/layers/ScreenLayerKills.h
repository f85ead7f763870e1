#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;

/// A count of kills. No screen carries it.
class ScreenLayerKills : public ScreenBaseT<ScreenLayerKills> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerKills] ";

    static void Describe(TypeBuilder<ScreenLayerKills>& type);

private:
    Ref<Label> _killsText;
};
