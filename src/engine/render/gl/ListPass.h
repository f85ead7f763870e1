#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlDevice.h"

/// Draws `DrawList`s through the view that is set.
class ListPass {
public:
    explicit ListPass(GlDevice& device);

    void Draw(const DrawQueue& queue, bool hasDepth);

private:
    void Draw(const DrawList& list);

    GlDevice& _device;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};
