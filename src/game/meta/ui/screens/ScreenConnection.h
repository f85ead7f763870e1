#pragma once

#include "presentation/screens/ScreenBase.h"

class Label;

/// The wait for other players. No part of the game shows it.
class ScreenConnection : public ScreenBaseT<ScreenConnection> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenConnection] ";

    static void Describe(TypeBuilder<ScreenConnection>& type);

private:
    Ref<Label> _playersText;
    Ref<SceneObject> _debugBtn;
};
