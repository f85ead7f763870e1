/*
 * Reads the settings and the other JSON files one by one and turns each exception into a line that
 * names the file. CheckSettings goes through the settings in a fixed order, layers first.
 * CheckFiles leaves those out, parses everything else, and then tries to build the sound recipes
 * that parsed. The checks themselves just throw; Attempt is where a failure becomes text.
 */
#include "main/check/FileChecks.h"

#include <algorithm>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "RecipeReader.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/core/Layers.h"
#include "engine/core/Text.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/render/model/Palette.h"
#include "services/net/OnlineSettings.h"

namespace {

// Every recipe is read together with this one file.
constexpr char kInstruments[] = "sounds/shared/Instruments";
/// Read by the settings check, which reports their parse errors too.
constexpr std::string_view kSettings[]{"settings/Layers", "settings/Physics", "settings/Online", "settings/Palette"};
constexpr size_t kScramblerKeyLength = 16;

/// Names the file in front of the mistake, unless the reader that found it has done so.
template <class Check>
void Attempt(std::vector<std::string>& mistakes, const std::string& file, const Check& check) {
    // Catches every standard exception, not just ContentError, so an error from a library also
    // becomes a line and the next file still gets its turn.
    try {
        check();
    } catch (const std::exception& error) {
        const std::string mistake = ContentError(error.what()).what();
        mistakes.push_back(mistake.starts_with(file + ": ") ? mistake : file + ": " + mistake);
    }
}

std::string FileOf(const std::string& path) { return path + ".json"; }

void CheckScramblerKey(const std::string& key) {
    // A set drops repeated letters, so the sizes agree only if all differ: "abca" has four
    // characters but three letters.
    const std::set<char> letters(key.begin(), key.end());
    const bool isLower = std::ranges::all_of(key, [](char c) { return Text::IsLower(c); });
    if (key.size() != kScramblerKeyLength || letters.size() != key.size() || !isLower) {
        throw ContentError(fmt::format("scramblerKey: expected {} different lower-case letters, found \"{}\"",
                                       kScramblerKeyLength, key));
    }
}

void CheckLayers() {
    const auto names = Content::Read<std::vector<std::string>>(Content::LoadJson("settings/Layers"));
    // Exactly kCount names are still allowed.
    if (std::ssize(names) > Layers::kCount)
        throw ContentError(fmt::format("there are more than {} layers", Layers::kCount));
}

void CheckRecipe(const std::string& path) {
    // CheckFiles calls this only for paths whose .json file was found, so the recipe needs no test
    // of its own, unlike the instruments.
    const auto recipe = Content::FindFile(path, ".json");
    const auto instruments = Content::FindFile(kInstruments, ".json");
    if (!instruments) throw ContentError(fmt::format("{} is missing", FileOf(kInstruments)));
    // The result is dropped, as only a thrown error matters here.
    ReadRecipe(*recipe, *instruments);
}

}  // namespace

std::vector<std::string> FileChecks::CheckSettings() {
    std::vector<std::string> mistakes;
    Attempt(mistakes, "settings/Layers.json", CheckLayers);
    // The layers are read once, so the others wait for them to be sound.
    if (!mistakes.empty()) return mistakes;
    Attempt(mistakes, "settings/Physics.json", [] { PhysicsSettings::Load(); });
    Attempt(mistakes, "settings/Online.json", [] { CheckScramblerKey(OnlineSettings::Current().scramblerKey); });
    Attempt(mistakes, "settings/Palette.json", [] { Palette(); });
    return mistakes;
}

std::vector<std::string> FileChecks::CheckFiles() {
    std::vector<std::string> mistakes;
    std::set<std::string> unparsed;
    for (const std::string& path : Content::List("")) {
        if (std::ranges::count(kSettings, path) > 0 || !Content::FindFile(path, ".json")) continue;
        // Attempt returns nothing, so a longer list is the sign that this file failed. Its path is
        // then remembered, and a broken recipe is not reported a second time below.
        const size_t before = mistakes.size();
        Attempt(mistakes, FileOf(path), [&] { Content::LoadJson(path); });
        if (mistakes.size() > before) unparsed.insert(path);
    }
    for (const std::string& path : Content::List("sounds")) {
        // The shared folder holds what recipes draw on, such as the instruments, and is not read
        // as recipes.
        if (path.starts_with("sounds/shared/") || unparsed.contains(path) || !Content::FindFile(path, ".json"))
            continue;
        Attempt(mistakes, FileOf(path), [&] { CheckRecipe(path); });
    }
    return mistakes;
}
