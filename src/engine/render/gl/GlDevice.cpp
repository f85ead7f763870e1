/*
 * Sets the OpenGL state that the passes share and sends their indexed draws. Construction reads
 * the driver's description and fixes winding, depth comparison and blending, so the context must
 * be current by then. Afterwards a pass supplies its uniforms, chooses depth testing and blending
 * as one mode, and draws; `stats` adds up what was sent.
 */
#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array kSoftwareRenderers{"llvmpipe", "softpipe", "SwiftShader"};
constexpr int kShaderLevelOfGles3 = 35;

std::string GetText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // `glGetString` returns null on failure, which a `std::string` must not be built from.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GetNumber(GLenum name) {
    GLint number = 0;
    glGetIntegerv(name, &number);
    return number;
}

GraphicsDevice DescribeDevice() {
    const std::string name = GetText(GL_RENDERER);
    return {
        .name = name,
        .vendor = GetText(GL_VENDOR),
        .type = "OpenGLES3",
        .version = GetText(GL_VERSION),
        .maxTextureSize = GetNumber(GL_MAX_TEXTURE_SIZE),
        .renderTargetCount = GetNumber(GL_MAX_DRAW_BUFFERS),
        .shaderLevel = kShaderLevelOfGles3,
        .isSoftware = std::ranges::any_of(kSoftwareRenderers, [&](auto mark) { return name.find(mark) != name.npos; }),
    };
}

}  // namespace

GlDevice::GlDevice() : _description(DescribeDevice()) {
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Expects premultiplied colour: alpha 0 with some colour adds light, alpha 1 replaces what is
    // there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

void GlDevice::SetView(const ViewUniforms& view) {
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _view);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(view), &view, GL_STREAM_DRAW);
}

void GlDevice::SetDepthMode(DepthMode mode) {
    SetCapability(GL_DEPTH_TEST, mode != DepthMode::Ignore);
    SetCapability(GL_BLEND, mode != DepthMode::TestAndWrite);
    glDepthMask(mode == DepthMode::TestAndWrite);
}

void GlDevice::ClearDepth() {
    // The depth mask governs clears too, so a mode that left it off would turn this clear into
    // nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void GlDevice::Draw(GLenum topology, size_t firstIndex, size_t indexCount, size_t instances) {
    if (indexCount == 0) return;
    glDrawElementsInstanced(topology, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            static_cast<GLsizei>(instances));
    ++stats.calls;
    // Six indices in 10 instances make 20 triangles; other topologies count only as calls.
    if (topology == GL_TRIANGLES) stats.triangles += static_cast<int>(indexCount / 3 * instances);
}
