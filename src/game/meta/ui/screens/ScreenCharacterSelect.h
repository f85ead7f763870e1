#pragma once

#include "presentation/screens/ScreenBase.h"

/// The buttons around character select's stand.
class ScreenCharacterSelect : public ScreenBaseT<ScreenCharacterSelect> {
public:
    static void Describe(TypeBuilder<ScreenCharacterSelect>& type);
};
