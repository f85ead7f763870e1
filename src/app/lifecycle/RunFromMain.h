#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

/// Marks the main scene, so that code can tell whether the app was started from it.
class RunFromMain : public Component {
public:
    static constexpr const char* LOG_TAG = "[RunFromMain] ";

    static bool _pDidRunFromMain() {
        if (!_didRunFromMain) Log::Warning("{}Did not run from Main", LOG_TAG);
        return _didRunFromMain;
    }

private:
    void OnCreate() override { _didRunFromMain = true; }

    static inline bool _didRunFromMain = false;
};
