/*
 * Wires the render types, the asset loaders and the work of each frame into the engine. Types and
 * loaders are registered first, then drawing is hooked up if a window exists, and last the work
 * that runs with or without one. After that, everything happens in handlers of the frame phases
 * and of a change of the active scene.
 */
#include "engine/render/RenderModule.h"

#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CullingGroup.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/FrameRenderer.h"
#include "engine/render/model/ModelReader.h"
#include "engine/render/particles/ParticleField.h"
#include "engine/scene/Scenes.h"

namespace {

void RegisterRenderTypes() {
    Types::Register<Camera, Light, MeshRenderer, ParticleEffect, RenderSettings, SkinnedMeshRenderer>();
    Types::Register<ParticleRecipe, RenderTexture, Shader>();
    Content::AddFileLoader<Texture>({".png", ".svg"}, &Texture::Load);
    Content::AddJsonLoader<Material>(&Material::Load);
    Content::AddJsonLoader<Mesh>([](Mesh& mesh, const Json& json) { mesh.Assign(ReadModel(json)); });
}

// The handlers hold references to the objects that `engine.Add` returns, so these must live for as
// long as the handlers can run. `CameraPass` fetches the `ParticleField` from the engine too, so
// it has to be there before a frame is drawn.
void InstallDrawing(Engine& engine, Window& window) {
    auto& particles = engine.Add<ParticleField>();
    engine.On(FramePhase::Effects).Subscribe([&particles] { particles.Advance(Time::Delta()); });
    Scenes::OnActiveChanged().Subscribe([&particles](const std::string&, const std::string&) { particles.Clear(); });

    auto& renderer = engine.Add<FrameRenderer>(window);
    Scenes::OnActiveChanged().Subscribe(
        [&renderer](const std::string&, const std::string& opened) { renderer.OnSceneOpened(opened); });
    engine.On(FramePhase::Draw).Subscribe([&renderer] {
        if (Graphics::DrawsEveryFrame()) return renderer.DrawAndPresent();
        renderer.DrawUnseenIfDue();
    });
}

}  // namespace

void InstallRender(Engine& engine) {
    RegisterRenderTypes();
    if (auto* window = Engine::Find<Window>()) InstallDrawing(engine, *window);
    engine.On(FramePhase::Input).Subscribe([] {
        Graphics::ForgetRequestedMeshes();
        DebugLines::Age(Time::Delta());
    });
    engine.On(FramePhase::Effects).Subscribe([] {
        CullingGroup::UpdateAll();
        // Outside `InstallDrawing`, so that effects keep time even where no window exists.
        ParticleEffect::AdvanceAll(Time::Delta());
    });
}
