#include "game/missions/world/WorldTypes.h"

#include "engine/core/Types.h"

void RegisterWorldTypes() { Types::Register<>(); }
