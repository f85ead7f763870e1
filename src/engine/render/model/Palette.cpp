/*
 * Turns colour text into a colour by looking names up through a list of JSON scopes. Resolve
 * parses a literal itself or hands the name to Find, which passes the definition back to Resolve,
 * so the two recurse until a literal is reached. The scopes are borrowed pointers, searched from
 * first to last.
 */
#include "engine/render/model/Palette.h"

#include <charconv>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"

namespace {

constexpr std::string_view kSharedPath = "settings/Palette";
constexpr int kMaxAliases = 16;

std::string NameIn(const std::string& text) { return text.substr(0, text.find('*')); }

float FactorIn(const std::string& text) {
    const size_t star = text.find('*');
    float factor = 1;
    if (star == std::string::npos) return factor;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + star + 1, end, factor);
    if (error != std::errc() || stop != end) throw FormatError(fmt::format("\"{}\" needs a number after '*'", text));
    return factor;
}

}  // namespace

Palette::Palette() : _scopes{&Content::LoadJson(kSharedPath)} {}

Palette Palette::Extended(const Json& holder) const {
    Palette extended = *this;
    // The shared scope has to stay last: adding B to {A, shared} gives {A, B, shared}.
    if (holder.contains("palette")) extended._scopes.insert(extended._scopes.end() - 1, &holder["palette"]);
    return extended;
}

Color Palette::Resolve(const std::string& text, size_t firstScope, int depth) const {
    const std::string name = NameIn(text);
    const std::optional<Color> written = Color::Parse(name);
    const Color color = written ? *written : Find(name, firstScope, depth);
    // Factors multiply along a chain of names, while alpha is put back unscaled.
    return (color * FactorIn(text)).WithAlpha(color.a);
}

Color Palette::Find(const std::string& name, size_t firstScope, int depth) const {
    // Two names that define each other restart at scope 0 each time, so this depth is what ends
    // them.
    if (depth > kMaxAliases) throw FormatError(fmt::format("the colour \"{}\" is defined in a circle", name));
    for (size_t scope = firstScope; scope < _scopes.size(); ++scope) {
        if (!_scopes[scope]->contains(name)) continue;
        const std::string definition = (*_scopes[scope])[name];
        // As in "rust": "rust*0.8", which builds on the definition behind it.
        const bool namesItself = NameIn(definition) == name;
        return Resolve(definition, namesItself ? scope + 1 : 0, depth + 1);
    }
    throw FormatError(fmt::format("there is no colour \"{}\"", name));
}
