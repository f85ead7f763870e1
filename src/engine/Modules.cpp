#include "engine/Modules.h"

#include "engine/animation/AnimationModule.h"
#include "engine/core/Engine.h"

void InstallModules(Engine& engine) { InstallAnimation(engine); }
