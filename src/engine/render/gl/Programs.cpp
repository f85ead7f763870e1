/*
 * Puts shader programs together from shared text and keeps them by kind and feature bits.
 * `Programs::Use` looks a variant up and, when it is new, has `Build` compile both stages behind
 * the same preamble, link them and look up their uniforms. A refusal by the driver at either step
 * ends in an exception that carries its log.
 */
#include "engine/render/gl/Programs.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/gl/ShaderSources.h"

namespace {

/// In the order of `ProgramFeature` and of `TextureUnit`.
constexpr std::array kFeatureNames{"INSTANCED",    "TEXTURED",  "UNLIT",  "HOLE",    "SHADOWS",
                                   "SOFT_SHADOWS", "FACING_UP", "LIVELY", "UPRIGHT", "GRAINLESS",
                                   "SIDED",        "FLAT",      "NEARER"};
constexpr std::array kSamplerNames{"uTexture", "uMatrices", "uShadowMap", "uLightMap", "uGrain"};

std::pair<const char*, const char*> SourcesOf(ProgramKind kind) {
    using namespace ShaderSources;
    switch (kind) {
        case ProgramKind::Surface: return {kSurfaceVertex, kSurfaceFragment};
        // Depth shares the surface's vertex text, so that both place a mesh by the same
        // arithmetic.
        case ProgramKind::Depth: return {kSurfaceVertex, kDepthFragment};
        case ProgramKind::Sprite: return {kSpriteVertex, kSpriteFragment};
        case ProgramKind::Stretch: return {kStretchVertex, kStretchFragment};
        default: return {kListVertex, kListFragment};
    }
}

std::string Preamble(ProgramKind kind, unsigned features) {
    using namespace ShaderLimits;
    // The version has to be the very first line of a shader. `{:f}` writes 1 / 40 as 0.025000,
    // with the decimal point that GLSL ES needs, since it does not turn integers into floats by
    // itself.
    std::string text = fmt::format(
        "#version 300 es\n#define MATRICES_PER_ROW {}\n#define LIGHT_MAP_RANGE {:f}\n#define GRAIN_PER_METRE {:f}\n",
        kMatricesPerRow, kLightMapRange, 1 / kGrainMetres);
    if (kind == ProgramKind::Depth) text += "#define DEPTH_ONLY\n";
    for (size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        // Features 10, which is `kTextured | kHole`, has bits 1 and 3 set and so defines TEXTURED
        // and HOLE.
        if (features >> bit & 1) text += fmt::format("#define {}\n", kFeatureNames[bit]);
    }
    return text + ShaderSources::kCommon;
}

void Require(GLuint name, GLenum status, PFNGLGETSHADERIVPROC getValue, PFNGLGETSHADERINFOLOGPROC getLog) {
    GLint succeeded = GL_FALSE;
    getValue(name, status, &succeeded);
    if (succeeded) return;
    std::array<char, 2048> log{};
    getLog(name, log.size(), nullptr, log.data());
    throw NotSupportedError(fmt::format("The graphics driver refused a shader: {}", log.data()));
}

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached shader just marks it: it lives on until its program lets go of it. So
    // its status can still be read below, and nothing is left over if that throws.
    glDeleteShader(shader);
    Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

Program Build(ProgramKind kind, unsigned features) {
    Program program;
    const std::string preamble = Preamble(kind, features);
    const auto [vertex, fragment] = SourcesOf(kind);
    AttachShader(program.name, GL_VERTEX_SHADER, preamble + vertex);
    AttachShader(program.name, GL_FRAGMENT_SHADER, preamble + fragment);
    glLinkProgram(program.name);
    Require(program.name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);

    // `glUniform1i` writes to the program in use, and the program remembers the value, so the
    // samplers need their units just once. A name that this variant lacks has location -1, which
    // GL ignores.
    glUseProgram(program.name);
    for (GLint unit = 0; const char* name : kSamplerNames)
        glUniform1i(glGetUniformLocation(program.name, name), unit++);
    program.hole = glGetUniformLocation(program.name, "uHole");
    program.cover = glGetUniformLocation(program.name, "uCover");
    program.flipped = glGetUniformLocation(program.name, "uFlipped");
    program.side = glGetUniformLocation(program.name, "uSide");
    program.heldSize = glGetUniformLocation(program.name, "uHeldSizeBeyond");
    program.nearerBy = glGetUniformLocation(program.name, "uNearerBy");
    return program;
}

}  // namespace

const Program& Programs::Use(ProgramKind kind, unsigned features) {
    const std::pair key{kind, features};
    auto found = _programs.find(key);
    // Map entries stay where they are as others are added, so references handed out earlier remain
    // valid. If `Build` throws, nothing is stored and the next use tries again.
    if (found == _programs.end()) found = _programs.emplace(key, Build(kind, features)).first;
    glUseProgram(found->second.name);
    return found->second;
}
