#pragma once

#include <span>
#include <vector>

#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/SurfaceQueue.h"

/// Draws the meshes of a `SurfaceQueue` through the view that is set.
class SurfacePass {
public:
    explicit SurfacePass(GlDevice& device) : _device(device) {}

    void DrawCasters(const SurfaceQueue& queue);

    /// `lighting` holds the program features for the shadows that there are.
    void Draw(const SurfaceQueue& queue, const Camera& camera, unsigned lighting);
    /// The marks that show through, over all that has been drawn: the near half of each over what stands before it.
    /// The figures that they reveal show through the effects in part.
    void DrawMarks(const SurfaceQueue& queue, const Camera& camera, unsigned lighting);

private:
    using Item = SurfaceQueue::Item;

    template <class DrawRun>
    void ForEachRun(std::span<const Item> items, DrawRun draw);
    void DrawFigures(const SurfaceQueue& queue, const Camera& camera, unsigned lighting);
    void DrawInstances(std::span<const Item> items, const Camera& camera, unsigned lighting);
    void DrawBatches(std::span<const SurfaceQueue::BatchItem> batches, const Camera& camera, unsigned lighting);
    void DrawShown(const SurfaceQueue::BatchItem& batch, const FaceRun& run);
    void GroupBatchRuns(std::span<const SurfaceQueue::BatchItem> batches, unsigned lighting);
    const Program& UseMaterial(const Material& material, const Camera& camera, unsigned features);

    /// A run of a merged mesh's faces, and the index of its program and material among `_groups`.
    struct BatchRun {
        const SurfaceQueue::BatchItem* batch;
        const FaceRun* run;
        size_t group;
    };

    GlDevice& _device;
    /// Which half of a mark that shows through is drawn: 1 the far one, -1 the near one.
    float _side = 1;
    /// How far toward the eye what is drawn where other things hide it is brought, in metres.
    float _nearerBy = 0;
    std::vector<BatchRun> _batchRuns;
    std::vector<std::pair<const Material*, unsigned>> _groups;
    GlBuffer _instanceBuffer;
    std::vector<SurfaceQueue::Instance> _instances;
};
