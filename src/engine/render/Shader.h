#pragma once

#include <string_view>

#include "engine/content/Asset.h"

/// One of the engine's ways to colour a surface: "Lit", "SeeThrough", "Unlit" or "DebugDrawShader".
class Shader : public Asset {
public:
    /// Null for another name.
    static Shader* Find(std::string_view name);

    bool IsLit() const { return _isLit; }
    bool CutsHole() const { return _cutsHole; }

private:
    bool _isLit = true;
    bool _cutsHole = false;
};
