#pragma once

#include "presentation/screens/ScreenBase.h"

/// Covers the change from one scene to the next.
class ScreenLoading : public ScreenBaseT<ScreenLoading> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLoading] ";

    static void Describe(TypeBuilder<ScreenLoading>& type);
};
