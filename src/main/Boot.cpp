#include "main/Boot.h"

#include "engine/scene/Scenes.h"

void RegisterAllTypes() {}

void BootLayers() { RegisterAllTypes(); }

void LoadFirstScene() { Scenes::Load("Boot"); }
