#pragma once

#include <map>

#include "engine/render/gl/GlObject.h"

enum class ProgramKind { Surface, Depth, Sprite, List, Stretch };

/// Bits that choose a variant of a program. Software GL pays for a branch whether or not it is taken.
enum ProgramFeature : unsigned {
    kInstanced = 1,
    kTextured = 2,
    kUnlit = 4,
    kHole = 8,
    kShadows = 16,
    kSoftShadows = 32,
    /// For surfaces that face straight up, whose direction the shader need not find.
    kFacingUp = 64,
    /// For copies of meshes some of which flash or shimmer.
    kLively = 128,
    /// For surfaces that stand upright, whose direction the shader need find only about the vertical.
    kUpright = 256,
    /// For meshes without grain, which need not read the grain texture.
    kGrainless = 512,
    /// For marks that show through, of which one half is drawn at a time.
    kSided = 1024,
    /// For a figure's silhouette: the copy's colour alone, unlit.
    kFlat = 2048,
    /// For what is drawn where other things hide it: brought toward the eye by a given length, so that what stands only
    /// just before it does not count.
    kNearer = 4096,
};

/// Numbers that the shaders share with the code that feeds them.
namespace ShaderLimits {

constexpr int kMatricesPerRow = 256;
/// The brightness for which a light map texel's 1 stands.
constexpr float kLightMapRange = 2.5f;
constexpr float kGrainMetres = 40;

}  // namespace ShaderLimits

struct Program {
    GlProgram name;
    GLint hole = -1;
    GLint cover = -1;
    GLint flipped = -1;
    GLint side = -1;
    GLint heldSize = -1;
    GLint nearerBy = -1;
};

/// Compiles each variant when it is first used.
class Programs {
public:
    const Program& Use(ProgramKind kind, unsigned features = 0);

private:
    std::map<std::pair<ProgramKind, unsigned>, Program> _programs;
};
