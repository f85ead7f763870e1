#pragma once

#include "presentation/screens/ScreenBase.h"

/// The end of a match. No part of the game shows it.
class ScreenResults : public ScreenBaseT<ScreenResults> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenResults] ";

    static void Describe(TypeBuilder<ScreenResults>& type);

    void OnBtnContinue();
};
