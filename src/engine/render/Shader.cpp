/*
 * Looks shaders up in a fixed table and makes each one on the first request for it, with its flags
 * from the table; later requests return the same object.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/content/Content.h"

namespace {

struct BuiltIn {
    std::string_view name;
    bool isLit;
    bool cutsHole;
    Ref<Shader> made;
};

BuiltIn builtIns[] = {
    {"Lit", true, false},
    {"SeeThrough", true, true},
    {"Unlit", false, false},
    {"DebugDrawShader", false, false},
};

}  // namespace

Shader* Shader::Find(std::string_view name) {
    // Compares the whole name, case included, so "lit" finds nothing.
    BuiltIn* builtIn = std::ranges::find(builtIns, name, &BuiltIn::name);
    if (builtIn == std::end(builtIns)) return nullptr;
    if (!builtIn->made) {
        builtIn->made = &Content::Create<Shader>(std::string(name), [&](Shader& shader) {
            shader._isLit = builtIn->isLit;
            shader._cutsHole = builtIn->cutsHole;
        });
    }
    return builtIn->made;
}
