#include "game/meta/ui/GameUiTypes.h"

#include "engine/core/Types.h"

void RegisterGameUiTypes() { Types::Register<>(); }
