#pragma once

#include "game/characters/CharacterBase.h"

/// A character with no behaviours, for someone who only stands in a scene and perhaps talks.
class CharacterHomeBase : public CharacterBase {};
