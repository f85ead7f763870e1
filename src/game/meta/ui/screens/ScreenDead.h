#pragma once

#include "presentation/screens/ScreenBase.h"

/// Tells the player of their death; its button quits the mission.
class ScreenDead : public ScreenBaseT<ScreenDead> {
public:
    static void Describe(TypeBuilder<ScreenDead>& type);
};
