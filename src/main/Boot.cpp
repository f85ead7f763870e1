#include "main/Boot.h"

#include "app/AppFrame.h"
#include "engine/scene/Scenes.h"
#include "game/GameTypes.h"
#include "game/meta/analytics/ProjectAnalyticFacade.h"
#include "services/analytics/AnalyticsTypes.h"

void RegisterAllTypes() {
    RegisterAppTypes();
    RegisterAnalyticsTypes();
    RegisterGameTypes();
}

void BootLayers() {
    RegisterAllTypes();
    StartAppFrame();
    ProjectAnalyticFacade::Init();
}

void LoadFirstScene() { Scenes::Load("Boot"); }
