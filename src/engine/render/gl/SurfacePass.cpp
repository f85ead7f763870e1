#include "engine/render/gl/SurfacePass.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shader.h"
#include "engine/scene/SceneObject.h"

namespace {

enum InstanceAttribute : GLuint { kTint = 5, kFlash, kMatrixAndShimmer };

/// OpenGL ES 3.0 cannot start a call at a later instance, so the attributes are pointed there instead.
void PointAtInstance(GLuint buffer, size_t index) {
    using Instance = SurfaceQueue::Instance;
    const size_t start = index * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute(kTint, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, tint));
    SetAttribute(kFlash, 4, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, flash));
    SetAttribute(kMatrixAndShimmer, 2, GL_FLOAT, sizeof(Instance), start + offsetof(Instance, firstMatrix));
    for (const GLuint attribute : {kTint, kFlash, kMatrixAndShimmer}) glVertexAttribDivisor(attribute, 1);
}

/// What hides a revealed figure counts once it stands this far before it along the line of sight: the ground that a
/// foot sinks into, or a hand laid on it, does not.
constexpr float kFigureNearerBy = 0.35f;
/// And what hides the far half of its mark counts only if it stands well above it, as a roof or a wall does: those who
/// stand in the mark still hide it, as before.
constexpr float kMarkNearerBy = 2;

unsigned GrainOf(const GpuMesh& mesh) { return mesh.HasGrain() ? 0u : unsigned{kGrainless}; }

}  // namespace

template <class DrawRun>
void SurfacePass::ForEachRun(std::span<const Item> items, DrawRun draw) {
    if (items.empty()) return;
    _instances.clear();
    for (const Item& item : items) _instances.push_back(item.instance);
    FillBuffer(GL_ARRAY_BUFFER, _instanceBuffer, _instances);
    for (size_t first = 0, end = 0; first < items.size(); first = end) {
        while (end < items.size() && items[end].SharesCallWith(items[first])) ++end;
        const GpuMesh& mesh = _device.assets.Get(*items[first].mesh);
        mesh.Bind();
        PointAtInstance(_instanceBuffer, first);
        draw(items.subspan(first, end - first), mesh);
    }
}

void SurfacePass::DrawCasters(const SurfaceQueue& queue) {
    _device.programs.Use(ProgramKind::Depth, kInstanced);
    ForEachRun(queue.casters, [&](std::span<const Item> run, const GpuMesh& mesh) {
        // Skinned meshes keep all their faces, so those turned from the sun add nothing to the map.
        SetCapability(GL_CULL_FACE, !run.front().mesh->Data().bones.empty());
        glFrontFace(run.front().isMirrored ? GL_CCW : GL_CW);
        _device.Draw(GL_TRIANGLES, 0, mesh.ShadowIndexCount(), run.size());
    });
    glFrontFace(GL_CW);
    glDisable(GL_CULL_FACE);
    _device.programs.Use(ProgramKind::Depth);
    for (const auto& [mesh, shown] : queue.casterBatches) {
        mesh->Bind();
        _device.Draw(GL_TRIANGLES, 0, mesh->FirstIndex());
        for (const FaceRun& range : shown) {
            const uint32_t end = std::min(range.first + range.count, mesh->ShadowIndexCount());
            if (end > range.first) _device.Draw(GL_TRIANGLES, range.first, end - range.first);
        }
    }
}

/// The scenery has most of the pixels and few triangles, and the copies the reverse. Software GL shades pixels in
/// threads of its own, but only those of what it has been handed, and sets up triangles in this one: so the scenery
/// goes first and is handed over, and its pixels are shaded while the copies are set up.
void SurfacePass::Draw(const SurfaceQueue& queue, const Camera& camera, unsigned lighting) {
    GlDevice::SetDepthMode(DepthMode::TestAndWrite);
    DrawBatches(queue.batches, camera, lighting);
    if (!queue.batches.empty() && _device.Description().isSoftware) glFlush();
    DrawInstances(queue.opaque, camera, lighting);
    DrawFigures(queue, camera, lighting);
    GlDevice::SetDepthMode(DepthMode::Test);
    DrawInstances(queue.blended, camera, lighting);
}

/// What hides a revealed figure has been drawn, but not the figure itself, so that its silhouette and its mark's far
/// half are drawn where something else stands before them, and not where its own parts do. The figure then covers its
/// silhouette where it is in view.
void SurfacePass::DrawFigures(const SurfaceQueue& queue, const Camera& camera, unsigned lighting) {
    if (queue.figures.empty() && queue.revealingMarks.empty()) return;
    GlDevice::SetDepthMode(DepthMode::Test);
    glDepthFunc(GL_GREATER);
    _side = 1;
    _nearerBy = kMarkNearerBy;
    DrawInstances(queue.revealingMarks, camera, lighting | kSided | kNearer);
    _nearerBy = kFigureNearerBy;
    DrawInstances(queue.silhouettes, camera, kFlat | kNearer);
    glDepthFunc(GL_LEQUAL);
    GlDevice::SetDepthMode(DepthMode::TestAndWrite);
    DrawInstances(queue.figures, camera, lighting);
}

/// The far half stays behind what stands before it, the character in the mark above all. A revealed figure is drawn
/// again where it is in view, in part, so that it shows through the effects: over itself, it is as it was.
void SurfacePass::DrawMarks(const SurfaceQueue& queue, const Camera& camera, unsigned lighting) {
    if (queue.marks.empty()) return;
    GlDevice::SetDepthMode(DepthMode::Test);
    glDepthFunc(GL_EQUAL);
    DrawInstances(queue.figuresOverEffects, camera, lighting);
    glDepthFunc(GL_LEQUAL);
    _side = 1;
    DrawInstances(queue.marks, camera, lighting | kSided);
    GlDevice::SetDepthMode(DepthMode::Ignore);
    _side = -1;
    DrawInstances(queue.marks, camera, lighting | kSided);
}

/// Software GL pays far more for a change of program than for a draw call, so the runs that share a program and a
/// material are drawn together: the groups in the order in which they are first met, and each in the order given.
void SurfacePass::DrawBatches(std::span<const SurfaceQueue::BatchItem> batches, const Camera& camera,
                              unsigned lighting) {
    GroupBatchRuns(batches, lighting);
    for (size_t group = 0; group < _groups.size(); ++group) {
        const auto [material, features] = _groups[group];
        const Color color = material->Properties().GetColor(ShaderProperty::Color);
        glVertexAttrib4f(kTint, color.r, color.g, color.b, 1);
        UseMaterial(*material, camera, features);
        for (const BatchRun& run : _batchRuns) {
            if (run.group != group) continue;
            DrawShown(*run.batch, *run.run);
        }
    }
}

/// The members of the run that the picture may show, in the run's order.
void SurfacePass::DrawShown(const SurfaceQueue::BatchItem& batch, const FaceRun& run) {
    const uint32_t runEnd = run.first + run.count;
    bool isBound = false;
    for (const FaceRun& range : batch.shown) {
        const uint32_t first = std::max(range.first, run.first);
        const uint32_t end = std::min(range.first + range.count, runEnd);
        if (end <= first) continue;
        if (!std::exchange(isBound, true)) batch.mesh->Bind();
        _device.Draw(GL_TRIANGLES, first, end - first);
    }
}

void SurfacePass::GroupBatchRuns(std::span<const SurfaceQueue::BatchItem> batches, unsigned lighting) {
    _batchRuns.clear();
    _groups.clear();
    for (const SurfaceQueue::BatchItem& batch : batches) {
        // Two-sided faces that face up show their undersides too, whose direction only the general program finds.
        const unsigned allowed = batch.material->IsTwoSided() ? ~unsigned{kFacingUp} : ~0u;
        for (const FaceRun& run : batch.mesh->Runs()) {
            const std::pair key{batch.material, lighting | (run.features & allowed) | GrainOf(*batch.mesh)};
            auto found = std::ranges::find(_groups, key);
            if (found == _groups.end()) found = _groups.insert(_groups.end(), key);
            _batchRuns.push_back({&batch, &run, static_cast<size_t>(found - _groups.begin())});
        }
    }
}

void SurfacePass::DrawInstances(std::span<const Item> items, const Camera& camera, unsigned lighting) {
    ForEachRun(items, [&](std::span<const Item> run, const GpuMesh& mesh) {
        const bool isLively = std::ranges::any_of(
            run, [](const Item& item) { return item.instance.flash.a > 0 || item.instance.shimmer != 0; });
        const Program& program = UseMaterial(*run.front().material, camera,
                                             lighting | kInstanced | (isLively ? kLively : 0u) | GrainOf(mesh));
        if (lighting & kSided) glUniform1f(program.heldSize, run.front().heldSizeBeyond);
        glFrontFace(run.front().isMirrored ? GL_CCW : GL_CW);
        _device.Draw(GL_TRIANGLES, mesh.FirstIndex(), mesh.IndexCount(), run.size());
    });
    glFrontFace(GL_CW);
}

const Program& SurfacePass::UseMaterial(const Material& material, const Camera& camera, unsigned features) {
    const Shader& shader = material.UsedShader();
    const float holeSize = shader.CutsHole() ? material.Properties().GetFloat(ShaderProperty::Size) : 0;
    if (!shader.IsLit() || (features & kFlat))
        features = (features & (kInstanced | kLively | kSided | kFlat | kNearer)) | kUnlit;
    if (holeSize > 0) features |= kHole;
    if (material.MainTexture() && !(features & kFlat)) features |= kTextured;

    const Program& program = _device.programs.Use(ProgramKind::Surface, features);
    glUniform1f(program.cover, material.BlendMode() == Blend::Additive ? 0 : 1);
    if (features & kSided) glUniform1f(program.side, _side);
    if (features & kNearer) glUniform1f(program.nearerBy, _nearerBy);
    SetCapability(GL_CULL_FACE, !material.IsTwoSided());
    if (material.MainTexture()) _device.assets.Bind(material.MainTexture());
    if (holeSize <= 0) return program;
    const Vector3 middle = material.Properties().GetVector(ShaderProperty::Position).XYZ();
    const Vector3 fromEye = camera.ViewportToWorldPoint(middle) - camera.Object().Position();
    glUniform4f(program.hole, fromEye.x, fromEye.y, fromEye.z, holeSize);
    return program;
}
