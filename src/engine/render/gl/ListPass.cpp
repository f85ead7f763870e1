/*
 * Draws queued lists of vertices and indices, one list after another in queue order. The public
 * `Draw` sets culling and depth, and the private one refills the shared pair of buffers for each
 * list, then sets texture, flip and scissor batch by batch. `SendTextures` walks the same batches
 * without drawing.
 */
#include "engine/render/gl/ListPass.h"

#include <cstddef>

namespace {

void ApplyScissor(const std::optional<Rect>& scissor) {
    SetCapability(GL_SCISSOR_TEST, scissor.has_value());
    if (!scissor) return;
    const int left = Math::RoundToInt(scissor->x);
    const int bottom = Math::RoundToInt(scissor->y);
    // Edges are rounded, not the width: 10.4 and 15.7 give 10 and 16, so a neighbour that starts
    // at 15.7 meets this box without a gap. A negative size would be a GL error and leave the last
    // box in force, hence the clamp to 0.
    glScissor(left, bottom, std::max(0, Math::RoundToInt(scissor->XMax()) - left),
              std::max(0, Math::RoundToInt(scissor->YMax()) - bottom));
}

}  // namespace

ListPass::ListPass(GlDevice& device) : _device(device) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color), true);
}

void ListPass::Draw(const DrawQueue& queue, bool hasDepth) {
    glDisable(GL_CULL_FACE);
    for (const DrawQueue::Entry& entry : queue.Entries()) {
        const bool isTested = hasDepth && entry.depth == DrawQueue::Depth::Tested;
        GlDevice::SetDepthMode(isTested ? DepthMode::Test : DepthMode::Ignore);
        Draw(*entry.list);
    }
    // A scissor left on by the last batch would also clip later drawing, clears and blits.
    glDisable(GL_SCISSOR_TEST);
}

void ListPass::SendTextures(const DrawQueue& queue) {
    for (const DrawQueue::Entry& entry : queue.Entries()) {
        for (const DrawList::Batch& batch : entry.list->Batches()) _device.assets.Bind(batch.texture);
    }
}

void ListPass::Draw(const DrawList& list) {
    const Program& program = _device.programs.Use(ProgramKind::List);
    glBindVertexArray(_layout);
    FillBuffer(GL_ARRAY_BUFFER, _vertices, list.Vertices());
    // The index buffer binding belongs to the vertex array, so `_layout` has to be bound by now.
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        glUniform1f(program.flipped, _device.assets.Bind(batch.texture) ? 1 : 0);
        ApplyScissor(batch.scissor);
        _device.Draw(batch.topology == DrawList::Topology::Lines ? GL_LINES : GL_TRIANGLES, batch.firstIndex,
                     batch.indexCount);
    }
}
