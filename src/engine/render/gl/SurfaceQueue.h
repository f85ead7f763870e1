#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Frustum.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuAssets.h"
#include "engine/render/gl/MatrixTexture.h"
#include "engine/render/gl/StaticBatches.h"

/// The part of the world that matters to one picture.
struct ViewVolume {
    bool Sees(const Bounds& bounds) const { return frustum.Intersects(bounds); }
    bool SeesShadowOf(const Bounds& bounds) const;

    Frustum frustum;
    /// What the shadow map covers; none when there are no shadows.
    std::optional<Frustum> sunFrustum;
    Vector3 toSun;
};

/// Culls the world's meshes for a camera, and puts them in the order of drawing.
class SurfaceQueue {
public:
    /// What the vertex shader is told of one copy of a mesh.
    struct Instance {
        Color tint;
        Color flash;
        float firstMatrix;
        float shimmer;
    };

    struct Item {
        /// Such neighbours make one draw call.
        bool SharesCallWith(const Item& other) const {
            return mesh == other.mesh && material == other.material && isMirrored == other.isMirrored &&
                   heldSizeBeyond == other.heldSizeBeyond;
        }

        const Mesh* mesh;
        /// Null for a caster.
        const Material* material;
        bool isMirrored;
        float distance;
        Instance instance;
        /// For a mark that shows through: see `Renderer::HeldSizeBeyond`.
        float heldSizeBeyond = 0;
    };

    struct BatchItem {
        const GpuMesh* mesh;
        const Material* material;
        float top;
        /// The index ranges of its members that the picture may show, which may be none.
        std::span<const FaceRun> shown;
    };

    struct CasterBatch {
        const GpuMesh* mesh;
        /// The index ranges of its members whose shadows may fall in view.
        std::span<const FaceRun> shown;
    };

    /// Once for each picture, before any camera.
    void Gather();
    /// Uploads the skinned meshes that it looks for, as it finds where their bones hold them.
    void Cull(const Camera& camera, const ViewVolume& volume, GpuAssets& assets);

    bool IsEmpty() const {
        return opaque.empty() && figures.empty() && blended.empty() && marks.empty() && batches.empty();
    }

    std::vector<Item> casters;
    std::vector<Item> opaque;
    std::vector<Item> blended;
    /// The blended ones whose renderer shows through, which are drawn after the effects.
    std::vector<Item> marks;
    std::vector<CasterBatch> casterBatches;
    /// The opaque meshes of the figures that marks reveal, which are drawn after the other opaque ones; the same in
    /// their marks' colours, to be drawn where those hide them; the same again, partly clear, to be drawn over the
    /// effects where they are in view; and the marks that reveal them.
    std::vector<Item> figures;
    std::vector<Item> silhouettes;
    std::vector<Item> figuresOverEffects;
    std::vector<Item> revealingMarks;
    std::vector<BatchItem> batches;
    /// Where the skinned meshes in view stand, but for those that have sunk into the ground.
    std::vector<Vector3> characters;
    MatrixTexture matrices;

private:
    struct Placed;

    void Clear();
    void CullBatches(const Camera& camera, const ViewVolume& volume);
    void GatherFigure(const Renderer& mark);
    void Add(const Placed& placed, const ViewVolume& volume);
    std::optional<Bounds> PosedBounds(const Placed& placed, std::span<const Matrix4> pose);
    void Sort();

    StaticBatches _statics{12};
    /// The same scenery in smaller squares, for the shadow map alone: a depth is the same in whatever order its
    /// triangles are drawn, so fewer of them can be sent there without a change to the picture. The view keeps the
    /// larger squares, as level surfaces that meet in them would be drawn in another order.
    StaticBatches _casterStatics{8};
    std::vector<const Renderer*> _loose;
    GpuAssets* _assets = nullptr;
    /// The meshes of the figures that marks reveal, with the colour of each one's mark.
    using FigurePart = std::pair<const Renderer*, Color>;
    std::vector<FigurePart> _figureParts;
    Vector3 _eye;
};
