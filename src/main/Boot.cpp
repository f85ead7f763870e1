#include "main/Boot.h"

#include "app/AppFrame.h"
#include "engine/scene/Scenes.h"

void RegisterAllTypes() { RegisterAppTypes(); }

void BootLayers() {
    RegisterAllTypes();
    StartAppFrame();
}

void LoadFirstScene() { Scenes::Load("Boot"); }
