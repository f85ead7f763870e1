/*
 * Turns a recipe file into one WAV per variant, named after the recipe file's stem, with each
 * clip's random seed drawn from its own name.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "Mixdown.h"
#include "RecipeReader.h"
#include "WavWriter.h"

namespace {

std::uint64_t SeedOf(const std::string& name) {
    std::uint64_t seed = 0;
    // Each letter is added to the seed left by those before it; an empty name gives 0.
    for (unsigned char letter : name) seed = Noise(seed + letter).NextSeed();
    return seed;
}

void Build(const Recipe& recipe, const std::string& name, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (int variant = 1; variant <= recipe.variants; ++variant) {
        // With three variants "hit" becomes hit1, hit2 and hit3, so each gets its own seed as well
        // as its own file.
        const std::string clip = recipe.variants == 1 ? name : name + std::to_string(variant);
        WriteWav(folder / (clip + ".wav"), MixDown(recipe, SeedOf(clip)));
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: soundbuilder INSTRUMENTS.json RECIPE.json OUTPUT_FOLDER\n";
        return EXIT_FAILURE;
    }
    const std::filesystem::path recipeFile = argv[2];
    try {
        // The recipe is read before Build starts, so a read that throws leaves no output folder
        // behind.
        Build(ReadRecipe(recipeFile, argv[1]), recipeFile.stem().string(), argv[3]);
    } catch (const std::exception& error) {
        std::cerr << recipeFile.string() << ": error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
