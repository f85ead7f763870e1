#include "game/characters/CharacterTypes.h"

#include "engine/core/Types.h"

void RegisterCharacterTypes() { Types::Register<>(); }
