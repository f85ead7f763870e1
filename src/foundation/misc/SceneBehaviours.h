#pragma once

#include "engine/scene/Component.h"

/// Turns its object about the world's up axis, by one degree in each second of game time.
class RotateY : public Component {
private:
    void OnFrame() override;
};

/// Keeps its object when another scene is loaded.
class DontDestroyOnLoad : public Component {
private:
    void OnCreate() override;
};

/// Tells the device, once, how soon an untouched screen may dim.
class SetScreenSleepTimeout : public Component {
public:
    /// Any other value is a number of seconds.
    enum class ESleepTimeout { NEVER_SLEEP = -1, SYSTEM_SETTING = -2 };

    static void Describe(TypeBuilder<SetScreenSleepTimeout>& type);

private:
    void OnCreate() override;

    ESleepTimeout _sleepTimeout = ESleepTimeout::SYSTEM_SETTING;
};

void Describe(EnumBuilder<SetScreenSleepTimeout::ESleepTimeout>& type);
