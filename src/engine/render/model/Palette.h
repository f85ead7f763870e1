#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Color.h"

/// The colour names in force at one point of a model. The outermost definition wins, so that a model can recolour what
/// it includes; the names of "settings/Palette" come last.
class Palette {
public:
    Palette();

    /// With the names of the JSON object, if it has a "palette", behind those in force. The JSON must outlive it.
    Palette Extended(const Json& holder) const;

    /// "#rrggbb", "#rrggbbaa" or a name; "*0.8" after any of them scales its brightness. Throws `FormatError`.
    Color Resolve(const std::string& text) const { return Resolve(text, 0, 0); }

private:
    Color Resolve(const std::string& text, size_t firstScope, int depth) const;
    Color Find(const std::string& name, size_t firstScope, int depth) const;

    std::vector<const Json*> _scopes;
};
