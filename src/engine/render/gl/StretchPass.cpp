#include "engine/render/gl/StretchPass.h"

void StretchPass::Draw(const RenderTarget& from, const RenderTarget& to) {
    to.Bind();
    GlDevice::SetDepthMode(DepthMode::Ignore);
    glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    _device.programs.Use(ProgramKind::Stretch);
    glBindVertexArray(_layout);
    BindTexture(TextureUnit::Main, from.ColorTexture());
    glDrawArrays(GL_TRIANGLES, 0, 6);
    // Nothing is left to read the picture while it is drawn into next.
    BindTexture(TextureUnit::Main, 0);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}
