#include "game/meta/MetaTypes.h"

#include "engine/core/Types.h"

void RegisterMetaTypes() { Types::Register<>(); }
