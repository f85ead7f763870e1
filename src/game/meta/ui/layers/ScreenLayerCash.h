#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;

/// A count of cash. No screen carries it.
class ScreenLayerCash : public ScreenBaseT<ScreenLayerCash> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerCash] ";

    static void Describe(TypeBuilder<ScreenLayerCash>& type);

private:
    Ref<Label> _cashText;
};
