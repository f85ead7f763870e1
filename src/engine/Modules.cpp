#include "engine/Modules.h"

#include "engine/core/Engine.h"

void InstallModules(Engine& engine) { (void)engine; }
