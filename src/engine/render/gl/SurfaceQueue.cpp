/*
 * Decides which meshes one camera draws and which cast shadows into its view, and files them in
 * lists by how they are drawn. Gather runs once for a picture and splits the active renderers into
 * merged static batches and a loose list, noting the parts of revealed figures. Cull then tests
 * that split for one camera: batches first, then loose renderers, then requested meshes. A mesh
 * that passes writes its matrices into one shared buffer and keeps the index of the first, so the
 * lists can be sorted afterwards without moving any matrix. Cull empties the lists first, so they
 * hold the latest camera's result only.
 */
#include "engine/render/gl/SurfaceQueue.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace {

/// Shadows are taken to be no longer than those of a sun this high.
constexpr float kLowestSun = 0.15f;
/// Around the boxes of a posed mesh, for the rounding of the turned corners.
constexpr float kPosedMargin = 0.01f;
/// How much of a revealed figure shows through the fire and smoke before it.
constexpr float kFigureOverEffects = 0.65f;

const Material& OrDefault(const Material* material) { return material ? *material : Material::Default(); }

// Refuses whatever may move, blend or differ from its material by a flash, an override or a
// shimmer; those go to the loose list. Of the tint only the alpha is tested. The mesh must not be
// null, which Gather checks first.
bool CanBatch(const Renderer& renderer, const Material& material) {
    return renderer.Object().IsStatic() && renderer.SharedMesh()->Data().bones.empty() &&
           material.BlendMode() == Blend::Opaque && renderer.Tint().a >= 1 && renderer.Flash().a <= 0 &&
           renderer.Properties().IsEmpty() && material.Properties().GetFloat(ShaderProperty::ShimmerAmount) == 0;
}

SurfaceQueue::Instance LookOf(const Material& material, const Renderer* renderer) {
    const Color color = material.Properties().GetColor(ShaderProperty::Color);
    const float shimmer = material.Properties().GetFloat(ShaderProperty::ShimmerAmount);
    // The third value, the index of the first matrix, stays 0 until Add knows that the mesh is
    // needed.
    if (!renderer) return {color, Color::Clear(), 0, shimmer};
    const PropertyBlock& own = renderer->Properties();
    // An override replaces the material's colour, and the tint then multiplies the result: a red
    // material overridden with white and tinted to alpha 0.5 gives white at 0.5.
    return {own.GetColor(ShaderProperty::Color, color) * renderer->Tint(), renderer->Flash(), 0,
            own.GetFloat(ShaderProperty::ShimmerAmount, shimmer)};
}

/// By instance ids, not addresses, so that every run draws the same picture.
auto CallKey(const SurfaceQueue::Item& item) {
    // What can share a draw call ends up side by side, and distance only orders the copies within
    // such a group, nearest first. Casters have no material, so they count as 0 and group by mesh.
    return std::tuple(item.material ? item.material->InstanceId() : 0, item.mesh->InstanceId(), item.isMirrored,
                      item.distance);
}

}  // namespace

// One mesh on its way through Add, from a renderer or a request. It holds references, so it must
// not outlive the statement that builds it. The bounds are in world space.
struct SurfaceQueue::Placed {
    const Mesh& mesh;
    const Material& material;
    const Matrix4& localToWorld;
    Bounds bounds;
    /// Null for a request.
    const Renderer* renderer;
};

bool ViewVolume::SeesShadowOf(const Bounds& bounds) const {
    if (!sunFrustum || !sunFrustum->Intersects(bounds)) return false;
    // The bounds swept down the sun's rays to the ground lie outside a plane only where both their ends do.
    const float length = std::max(bounds.Max().y, 0.f) / std::max(toSun.y, kLowestSun);
    // The centre moves down by the height of the box's top, so the swept box ends with its top at
    // height 0. A top at 3 under a toSun.y of 0.5 gives a length of 6; a sun below the limit gives
    // 3 / 0.15 = 20 at most.
    const Vector3 ground = bounds.center - toSun * length;
    return std::ranges::all_of(frustum.planes, [&](const Plane& plane) {
        // Half the box's thickness along the plane's normal, with the normal's signs removed:
        // extents (1, 2, 1) against a normal of (0, -1, 0) give 2.
        const float reach = Vector3::Dot(Vector3::Max(plane.normal, -plane.normal), bounds.extents);
        return std::max(plane.SignedDistance(bounds.center), plane.SignedDistance(ground)) >= -reach;
    });
}

void SurfaceQueue::Gather() {
    _loose.clear();
    _figureParts.clear();
    _statics.Begin();
    _casterStatics.Begin();
    for (const Renderer* renderer : Renderer::Active()) {
        // Cull dereferences the mesh of a loose renderer without asking again, so none without a
        // mesh may pass here.
        if (!renderer->SharedMesh() || renderer->SharedMesh()->TriangleCount() == 0) continue;
        const Material& material = OrDefault(renderer->SharedMaterial());
        if (CanBatch(*renderer, material)) {
            _statics.Add(*renderer, material);
            // A static that casts is held in both sets, as the view and the shadow map are culled
            // by different tests.
            if (renderer->CastsShadows()) _casterStatics.Add(*renderer, material);
        } else {
            _loose.push_back(renderer);
        }
        if (renderer->ShowsThrough() && renderer->Reveals()) GatherFigure(*renderer);
    }
    _statics.End();
    _casterStatics.End();
}

void SurfaceQueue::GatherFigure(const Renderer& mark) {
    // The callback collects as it goes and returns false, so that the search accepts no part and
    // goes on to the next.
    mark.Reveals()->FindComponentInChildren<Renderer>([&](const Renderer& part) {
        if (part.IsActiveAndEnabled()) _figureParts.emplace_back(&part, mark.RevealColor());
        return false;
    });
}

void SurfaceQueue::Clear() {
    for (std::vector<Item>* items :
         {&casters, &opaque, &blended, &marks, &figures, &silhouettes, &figuresOverEffects, &revealingMarks}) {
        items->clear();
    }
    casterBatches.clear();
    batches.clear();
    characters.clear();
    // Must be emptied together with the lists, whose items point into it by index.
    matrices.Clear();
}

void SurfaceQueue::Cull(const Camera& camera, const ViewVolume& volume, GpuAssets& assets) {
    Clear();
    // Add and PosedBounds read these two members, so they are set before the first mesh is added.
    _assets = &assets;
    _eye = camera.Object().Position();
    CullBatches(camera, volume);
    for (const Renderer* renderer : _loose) {
        if (!camera.Sees(renderer->Object().Layer())) continue;
        Add({*renderer->SharedMesh(), OrDefault(renderer->SharedMaterial()), renderer->Object().WorldMatrix(),
             renderer->WorldBounds(), renderer},
            volume);
    }
    for (const MeshRequest& request : Graphics::RequestedMeshes()) {
        // A request with a default handle is for every camera. The handle is tested and not the
        // pointer, so a request whose camera can no longer be found is dropped instead of
        // appearing in all of them.
        const bool isForAnother = request.camera.Handle() != ObjectHandle{} && request.camera.Get() != &camera;
        if (!request.mesh || isForAnother || !camera.Sees(request.layer)) continue;
        const Bounds bounds = request.mesh->LocalBounds().Transformed(request.localToWorld);
        Add({*request.mesh, OrDefault(request.material), request.localToWorld, bounds, nullptr}, volume);
    }
    Sort();
}

void SurfaceQueue::CullBatches(const Camera& camera, const ViewVolume& volume) {
    // A batch in view stays in the list even where none of its members is, as it decides the order of the programs.
    for (auto& [key, batch] : _statics.Batches()) {
        if (!camera.Sees(key.layer) || !volume.Sees(batch.bounds)) continue;
        const GpuMesh& mesh = _statics.MeshOf(batch);
        const auto shown = StaticBatches::Show(batch, [&](const Bounds& bounds) { return volume.Sees(bounds); });
        batches.push_back({&mesh, key.material, batch.bounds.Max().y, shown});
    }
    for (auto& [key, batch] : _casterStatics.Batches()) {
        // Tested by the shadow and not by the batch itself, since scenery outside the view can
        // still throw a shadow into it.
        if (!camera.Sees(key.layer) || !volume.SeesShadowOf(batch.bounds)) continue;
        const GpuMesh& mesh = _casterStatics.MeshOf(batch);
        const auto shown =
            StaticBatches::Show(batch, [&](const Bounds& bounds) { return volume.SeesShadowOf(bounds); });
        if (!shown.empty() || mesh.FirstIndex() > 0) casterBatches.push_back({&mesh, shown});
    }
}

// Runs the cheap tests on the whole bounds first and measures the bones only for what passes. One
// mesh can become both a caster and a visible item, and the two then share their matrices.
void SurfaceQueue::Add(const Placed& placed, const ViewVolume& volume) {
    Instance instance = LookOf(placed.material, placed.renderer);
    // Judged by the final tint, so an opaque material faded to alpha 0.5 by its renderer is drawn
    // blended and casts no shadow.
    const bool isOpaque = placed.material.BlendMode() == Blend::Opaque && instance.tint.a >= 1;
    const bool maySee = instance.tint.a > 0 && volume.Sees(placed.bounds);
    const bool mayCast =
        isOpaque && (!placed.renderer || placed.renderer->CastsShadows()) && volume.SeesShadowOf(placed.bounds);
    if (!maySee && !mayCast) return;

    const std::span<const Matrix4> pose = placed.renderer ? placed.renderer->Pose() : std::span<const Matrix4>();
    // The shade under a character may show where the character does not.
    if (maySee && !pose.empty() && isOpaque && placed.bounds.center.y > 0) characters.push_back(placed.bounds.center);
    // A skinned mesh's own bounds are generous, so it is looked for again where its bones hold its corners.
    const std::optional<Bounds> posed = pose.empty() ? std::nullopt : PosedBounds(placed, pose);
    const bool isSeen = maySee && (!posed || volume.Sees(*posed));
    const bool casts = mayCast && (!posed || volume.SeesShadowOf(*posed));
    if (!isSeen && !casts) return;

    instance.firstMatrix = static_cast<float>(matrices.Count());
    matrices.Add(placed.localToWorld);
    // The mesh's own matrix comes first and bone n lies n places after it: with 10 matrices
    // stored, a mesh of two bones takes 10, 11 and 12. A pose that is too short is filled up with
    // the mesh's own matrix, so the block keeps its length.
    for (size_t bone = 0; bone < placed.mesh.Data().bones.size(); ++bone) {
        matrices.Add(bone < pose.size() ? pose[bone] : placed.localToWorld);
    }

    // A negative determinant turns the triangles' winding round, so mirrored copies cannot share a
    // call with the others.
    const bool isMirrored = placed.localToWorld.Determinant() < 0;
    // Without material and distance, casters of different looks but the same mesh can share a
    // call.
    if (casts) casters.push_back({&placed.mesh, nullptr, isMirrored, 0, instance});
    if (!isSeen) return;
    const Item item{&placed.mesh, &placed.material, isMirrored, Vector3::Distance(placed.bounds.center, _eye),
                    instance};
    if (!isOpaque && placed.renderer && placed.renderer->ShowsThrough()) {
        marks.push_back(item);
        marks.back().heldSizeBeyond = placed.renderer->HeldSizeBeyond();
        // Copied from the list and not from the item, so that the copy carries the held size set
        // just above.
        if (placed.renderer->Reveals()) revealingMarks.push_back(marks.back());
        return;
    }
    // Blended parts of a figure are left to the blended list. A part revealed by several marks
    // takes the colour of the one gathered first.
    const auto part =
        isOpaque ? std::ranges::find(_figureParts, placed.renderer, &FigurePart::first) : _figureParts.end();
    if (part != _figureParts.end()) {
        figures.push_back(item);
        silhouettes.push_back(item);
        // Keeps only the matrix index of the real look, so the silhouette has the figure's exact
        // pose in one plain colour.
        silhouettes.back().instance = {part->second, Color::Clear(), instance.firstMatrix, 0};
        figuresOverEffects.push_back(item);
        figuresOverEffects.back().instance.tint.a = kFigureOverEffects;
        return;
    }
    (isOpaque ? opaque : blended).push_back(item);
}

/// Each bone's box is turned with it, as the vertex shader turns its corners.
std::optional<Bounds> SurfaceQueue::PosedBounds(const Placed& placed, std::span<const Matrix4> pose) {
    const std::span<const std::optional<Bounds>> bones = _assets->Get(placed.mesh).BoneBounds();
    if (bones.empty()) return std::nullopt;
    std::optional<Bounds> posed;
    for (size_t bone = 0; bone < bones.size(); ++bone) {
        if (!bones[bone]) continue;
        // Entry 0 is for corners that no bone moves, so bone 1 takes pose[0]. The fallback matches
        // the one in Add, so the box is measured with the matrices that are stored.
        const Matrix4& matrix = bone > 0 && bone <= pose.size() ? pose[bone - 1] : placed.localToWorld;
        const Bounds turned = bones[bone]->Transformed(matrix);
        if (!posed) posed = turned;
        posed->Encapsulate(turned);
    }
    if (posed) posed->extents += Vector3::One() * kPosedMargin;
    return posed;
}

void SurfaceQueue::Sort() {
    std::ranges::sort(casters, {}, CallKey);
    std::ranges::sort(opaque, {}, CallKey);
    std::ranges::sort(figures, {}, CallKey);
    std::ranges::sort(silhouettes, {}, CallKey);
    std::ranges::sort(figuresOverEffects, {}, CallKey);
    // Blending depends on what is already drawn, so these go farthest first, even where that
    // separates copies that could share a call.
    std::ranges::sort(blended, std::greater(), &Item::distance);
    std::ranges::sort(marks, std::greater(), &Item::distance);
    // The camera looks down, so the tallest hide the most, and the ground is shaded only where it shows.
    std::ranges::sort(batches, std::greater(), &BatchItem::top);
}
