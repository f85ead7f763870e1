#pragma once

#include "engine/render/Renderer.h"

/// Draws its mesh where its object stands. On a static object it is merged with its neighbours into one draw call.
class MeshRenderer : public Renderer {
public:
    Bounds WorldBounds() const override;

private:
    /// What `_bounds` was worked out from.
    struct Basis {
        ObjectHandle mesh;
        uint32_t meshVersion = 0;
        uint32_t transformVersion = 0;

        bool operator==(const Basis&) const = default;
    };

    mutable Basis _basis;
    mutable Bounds _bounds;
};
