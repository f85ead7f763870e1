#pragma once

#include <span>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Matrix4.h"
#include "engine/render/Bitmap.h"

class Camera;
class DrawQueue;
class Material;
class Mesh;

/// Every pass counts, the shadow pass too.
struct DrawStats {
    int triangles = 0;
    int calls = 0;
};

/// What draws. Without a window the texts say so, the numbers are 0 and the flags false.
struct GraphicsDevice {
    std::string name = "No device";
    std::string vendor = "None";
    std::string type = "Null";
    std::string version = "None";
    int maxTextureSize = 0;
    int renderTargetCount = 0;
    int shaderLevel = 0;
    /// OpenGL ES has no way to ask for these three, so they read 0 there.
    int id = 0;
    int vendorId = 0;
    int memoryMegabytes = 0;
    bool isSoftware = false;
};

/// What `Graphics::DrawMesh` was asked for.
struct MeshRequest {
    Ref<Mesh> mesh;
    Matrix4 localToWorld;
    Ref<Material> material;
    int layer;
    Ref<Camera> camera;
};

namespace Graphics {

/// False without a window. Everything here may be called all the same, save `Capture`.
bool CanDraw();
const GraphicsDevice& Device();

/// Raised for each camera as it is drawn, to collect the lists that lie in the world. Subscribers test their own layer
/// with `Camera::Sees`. Neither event is raised in a frame that is not drawn.
Event<const Camera&, DrawQueue&>& OnDrawWorld();

/// Raised after the last camera, to collect the lists that lie over everything.
Event<DrawQueue&>& OnDrawScreen();

/// Draws a mesh in this frame only, for one camera or for all. A null material is the default one.
void DrawMesh(Mesh& mesh, const Matrix4& localToWorld, Material* material, int layer, Camera* camera = nullptr);

/// What `DrawMesh` holds for this frame. The engine forgets it as the next one begins.
std::span<const MeshRequest> RequestedMeshes();
void ForgetRequestedMeshes();

/// While off, frames pass undrawn but for those that `Capture` takes: a scripted run is many times faster so.
void SetDrawsEveryFrame(bool draws);
bool DrawsEveryFrame();

/// While the renderer draws a frame that no one sees, to ready what the next picture needs: what drawing would make of
/// its own (textures of pictures and text) is only prepared, so that a play makes the same objects whether or not
/// frames are drawn.
bool IsDrawingUnseen();
void SetDrawingUnseen(bool unseen);

/// Draws the game as it stands, screen lists included. Throws `NotSupportedError` without a window.
Bitmap Capture();

/// A drawn frame is shown as the next one begins to draw, so that the graphics device finishes it while the game goes
/// on; this shows it now, and returns once it is whole.
void ShowDrawnFrame();

/// Of the last frame drawn or captured.
DrawStats LastFrameStats();

}  // namespace Graphics
