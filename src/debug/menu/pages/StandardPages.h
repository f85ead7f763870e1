#pragma once

#include "debug/menu/pages/KorviDebugMenu_TwoInfoColumns.h"

class KorviDebugMenu_MainMenu : public KorviDebugMenu_TwoInfoColumns {
public:
    explicit KorviDebugMenu_MainMenu(std::string name);
};

class KorviDebugMenu_BuildInfo : public KorviDebugMenu {
public:
    explicit KorviDebugMenu_BuildInfo(std::string name);
};

namespace StandardPages {

void AddProfilerToggle(KorviDebugMenu& page);

/// Each builds a core page and registers it.
void AddSceneLoaderMenu();
void AddAssetLoggerMenu();

}  // namespace StandardPages
