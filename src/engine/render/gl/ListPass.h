#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/gl/GlDevice.h"

/// Draws `DrawList`s through the view that is set.
class ListPass {
public:
    explicit ListPass(GlDevice& device);

    void Draw(const DrawQueue& queue, bool hasDepth);
    /// Sends the driver what has changed in the textures that the queue draws with, which drawing would otherwise do.
    void SendTextures(const DrawQueue& queue);

private:
    void Draw(const DrawList& list);

    GlDevice& _device;
    GlVertexArray _layout;
    GlBuffer _vertices;
    GlBuffer _indices;
};
