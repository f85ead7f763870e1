/*
 * Passes drawing calls on to the engine's `FrameRenderer`, and itself holds the mesh requests,
 * flags and events. Each call that needs the renderer asks `CanDraw` first; without one it returns
 * defaults or does nothing, and only `Capture` throws.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/FrameRenderer.h"

namespace Graphics {
namespace {

std::vector<MeshRequest> requests;
bool drawsEveryFrame = true;
bool drawingUnseen = false;

}  // namespace

bool CanDraw() { return Engine::Find<FrameRenderer>() != nullptr; }

const GraphicsDevice& Device() {
    // Static, because the function returns a reference to it.
    static const GraphicsDevice none;
    return CanDraw() ? Engine::Get<FrameRenderer>().Device() : none;
}

Event<const Camera&, DrawQueue&>& OnDrawWorld() {
    // Built at the first call, so that code running during static initialisation can already
    // subscribe.
    static Event<const Camera&, DrawQueue&> event;
    return event;
}

Event<DrawQueue&>& OnDrawScreen() {
    static Event<DrawQueue&> event;
    return event;
}

void DrawMesh(Mesh& mesh, const Matrix4& localToWorld, Material* material, int layer, Camera* camera) {
    // The matrix is copied, so moving the object afterwards does not move this request. Requests
    // pile up until `ForgetRequestedMeshes`.
    requests.push_back({&mesh, localToWorld, material, layer, camera});
}

std::span<const MeshRequest> RequestedMeshes() { return requests; }
void ForgetRequestedMeshes() { requests.clear(); }

bool DrawsEveryFrame() { return drawsEveryFrame; }
void SetDrawsEveryFrame(bool draws) { drawsEveryFrame = draws; }

bool IsDrawingUnseen() { return drawingUnseen; }
void SetDrawingUnseen(bool unseen) { drawingUnseen = unseen; }

Bitmap Capture() {
    if (!CanDraw()) throw NotSupportedError("There is no picture without a window");
    return Engine::Get<FrameRenderer>().Capture();
}

void ShowDrawnFrame() {
    if (CanDraw()) Engine::Get<FrameRenderer>().ShowDrawn();
}

DrawStats LastFrameStats() { return CanDraw() ? Engine::Get<FrameRenderer>().LastFrameStats() : DrawStats{}; }

}  // namespace Graphics
