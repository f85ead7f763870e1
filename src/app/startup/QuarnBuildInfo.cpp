/*
 * Answers questions about the build from a text of KEY=VALUE lines, kept in one shared state.
 * Lookups meet in GetVar, which reads the resource on first use unless Initialize has already
 * supplied a text; the typed queries below parse what GetVar returns. GetData only looks at the
 * state and never triggers the read. Sizes are cached apart from the map, so a text passed to
 * Initialize must arrive before the first size query to affect it.
 */
#include "app/startup/QuarnBuildInfo.h"

#include <map>

#include "engine/content/Content.h"
#include "engine/core/Display.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"

namespace QuarnBuildInfo {
namespace {

constexpr int kUnreadSize = -1;

// The `std::less<>` comparator lets GetVar search by string view without building a string first.
struct State {
    std::optional<std::string> data;
    std::map<std::string, std::string, std::less<>> values;
    int width = kUnreadSize;
    int height = kUnreadSize;
};

State& GetState() {
    static State state;
    return state;
}

// Initialize sets `data` even for an empty text, so a missing resource is looked for only once.
void EnsureInitialized() {
    if (GetState().data) return;
    const auto* resource = Resources::Load<TextAsset>("BuildInfo");
    Initialize(resource ? resource->Text() : "");
}

// Text that is no number counts like a missing value and gives the screen's size.
int GetSize(int& cache, std::string_view key, int screenSize) {
    if (cache == kUnreadSize) cache = NumberText::ParseInt(GetVar(key)).value_or(screenSize);
    return cache;
}

}  // namespace

void Initialize(std::string_view data) {
    State& state = GetState();
    state.values.clear();
    for (const std::string& line : Text::Split(Text::Replace(data, "\r\n", "\n"), '\n')) {
        // The resize gives a line without "=" an empty value, which GetVar treats as missing. Only
        // the first two parts count, so "A=B=C" stores "B" under "A".
        std::vector<std::string> parts = Text::Split(line, '=');
        parts.resize(2);
        // `emplace` leaves an existing key alone, which is what makes the first occurrence win.
        state.values.emplace(parts[0], parts[1]);
    }
    state.data = data;
}

std::optional<std::string> GetData() { return GetState().data; }

std::string GetVar(std::string_view key, std::string_view defaultValue) {
    EnsureInitialized();
    const auto& values = GetState().values;
    const auto found = values.find(key);
    return found == values.end() || found->second.empty() ? std::string(defaultValue) : found->second;
}

std::string GetDefine(std::string_view partialKey, std::string_view defaultValue) {
    for (const std::string& define : Text::Split(_pDefines(), ' ')) {
        if (Text::Contains(define, partialKey)) return define.substr(partialKey.size());
    }
    return std::string(defaultValue);
}

std::vector<std::string> GetLanguages(std::string_view defaultLang) {
    std::vector<std::string> languages = _pLanguages();
    if (languages.empty()) languages.emplace_back(defaultLang);
    return languages;
}

bool _pSplitApk() { return NumberText::ParseBool(GetVar("SPLIT_APK")).value_or(false); }
// The format is empty when the text gives none, so then neither this nor the next query is true.
bool _pWantAab() { return Text::EqualsIgnoreCase(_pExportFormat(), "aab"); }
bool _pWantBitcode() { return Text::EqualsIgnoreCase(_pExportFormat(), "bitcode"); }
int _pWidth() { return GetSize(GetState().width, "WIDTH", Display::Width()); }
int _pHeight() { return GetSize(GetState().height, "HEIGHT", Display::Height()); }

std::vector<std::string> _pLanguages() {
    const std::string languages = GetVar("LANGS");
    // No text gives an empty list, by which GetLanguages knows to use its default.
    return languages.empty() ? std::vector<std::string>() : Text::Split(languages, '|');
}

}  // namespace QuarnBuildInfo
