#pragma once

#include <filesystem>

#include "Recipe.h"

/// Throws, naming the layer and the field, when either file holds a mistake.
Recipe ReadRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& instrumentsFile);
