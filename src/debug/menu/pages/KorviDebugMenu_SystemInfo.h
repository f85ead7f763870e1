#pragma once

#include "debug/menu/pages/DeviceAnalyser.h"
#include "debug/menu/pages/KorviDebugMenu_TwoInfoColumns.h"

/// The device and its graphics, with pages for the quality level and the device's score.
class KorviDebugMenu_SystemInfo : public KorviDebugMenu_TwoInfoColumns {
public:
    explicit KorviDebugMenu_SystemInfo(std::string name);

private:
    std::string ScoreText();

    std::optional<DeviceAnalyser> _deviceAnalyser;
};
