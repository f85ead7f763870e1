/*
 * Takes the pictures of one subject: a scene, or a model, template, effect or JSON object that is
 * first wrapped in a small scene of its own. Loading sets up floor, light, screen size and camera.
 * Then, for each time, frames are run up to it and the clip is posed, and for each yaw the camera
 * is aimed and a picture taken. Scene and camera are shared by the whole series, so what one step
 * changes carries over to the next.
 */
#include "Stage.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "SceneryContent.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace {

struct Viewpoint {
    float yaw;
    float pitch;
    float fieldOfView;
    int width;
    int height;
};

constexpr Viewpoint kModelView{150, 30, 25, 360, 360};
constexpr Viewpoint kSceneView{0, 50, 45, 1280, 720};
constexpr float kSceneDistance = 18;
// Also greater than twice kSceneDistance, so a map loses its fog in Aim.
constexpr float kMapHeight = 60;
// Leaves 8 percent of room around the sphere that is fitted into the view.
constexpr float kFramingMargin = 1.08f;
constexpr float kNoFog = 1000;
constexpr Bounds kEffectBounds{{0, 1, 0}, {1.5f, 1.2f, 1.5f}};

// Turns a subject into the JSON of a scene object. Text that starts with a brace is taken as that
// JSON, and a name with neither the models/ nor the particles/ prefix is taken as a template.
Json ObjectFor(const std::string& subject) {
    if (subject.starts_with('{')) return Json::parse(subject);
    if (subject.starts_with("models/")) return {{"components", {{"MeshRenderer", {{"_mesh", subject}}}}}};
    if (!subject.starts_with("particles/")) return {{"template", subject}};
    return {{"position", {0, 0.8, 0}}, {"components", {{"ParticleEffect", {{"_recipe", subject}}}}}};
}

std::vector<Ref<Renderer>> ShownRenderers(const SceneObject& subject) {
    auto renderers = subject.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers,
                  [](const Renderer* renderer) { return !renderer->IsEnabled() || !renderer->SharedMesh(); });
    return renderers;
}

// The box around the shown meshes in world space, from the bounds stored with each mesh, so a pose
// that bends a skinned mesh does not change it. Without a shown mesh, as for a bare effect, it
// falls back to kEffectBounds.
Bounds RestBounds(const SceneObject& subject) {
    std::optional<Bounds> all;
    for (const Renderer* renderer : ShownRenderers(subject)) {
        const Bounds bounds = renderer->SharedMesh()->LocalBounds().Transformed(renderer->Object().WorldMatrix());
        if (!all) all = bounds;
        all->Encapsulate(bounds);
    }
    return all.value_or(kEffectBounds);
}

int CountTriangles(const SceneObject& subject) {
    int triangles = 0;
    for (const Renderer* renderer : ShownRenderers(subject)) triangles += renderer->SharedMesh()->TriangleCount();
    return triangles;
}

void AddFloor(float height) {
    const Json floor = Json::parse(R"({"parts": [{"quad": 2000, "color": "#9a9a88", "grain": 0}]})");
    SceneObject& object = SceneObject::Create("Floor");
    object.SetPosition({0, height, 0});
    object.AddComponent<MeshRenderer>().SetMesh(Content::Read<Ref<Mesh>>(floor));
}

}  // namespace

Stage::Stage(Engine& engine, SceneryContent& content, const PreviewOptions& options)
    : _engine(engine), _content(content), _options(options) {}

std::vector<Picture> Stage::Shoot(const std::string& subject) {
    Load(subject);
    // Without a slash rfind gives npos, and npos + 1 is 0, so the whole name is kept.
    const std::string name = subject.starts_with('{') ? _subject->Name() : subject.substr(subject.rfind('/') + 1);
    const std::vector<float> usualYaws{(_isScene ? kSceneView : kModelView).yaw};
    std::vector<Picture> pictures;
    for (const float time : _options.times) {
        // The clip is posed after the frames have run, so that they cannot move the pose on.
        RunUntil(time);
        PlayClip(time);
        for (const float yaw : _options.yaws.empty() ? usualYaws : _options.yaws) {
            Aim(yaw);
            // The time goes into the name only when there are several to tell apart.
            pictures.push_back(Take(_options.times.size() > 1 ? fmt::format("{} {}", name, time) : name));
        }
    }
    return pictures;
}

void Stage::Load(const std::string& subject) {
    _isScene = subject.starts_with("scenes/");
    // Written before the scene is loaded, and over the one from the subject before. Write strips
    // this object too, so components that are not kept vanish from JSON given by hand.
    if (!_isScene) _content.Write("scenes/Preview.json", {{"objects", Json::array({ObjectFor(subject)})}});
    Content::UnloadUnused();
    Scenes::Load(_isScene ? subject.substr(subject.find('/') + 1) : "Preview");
    _subject = _isScene ? nullptr : Scenes::Active().Roots()[0];
    _time = 0;
    if (_subject) {
        // A template may be stored inactive.
        _subject->SetActive(true);
        for (ParticleEffect* effect : _subject->GetComponents<ParticleEffect>()) effect->Play();
        // The floor lies at height 0, or lower under a subject that reaches below it: a lowest
        // point of 0.3 gives -0.005 and one of -0.2 gives -0.205. The 5 millimetres keep it from
        // sharing a plane with the subject's underside.
        if (!_options.isTransparent) AddFloor(std::min(RestBounds(*_subject).Min().y, 0.f) - 0.005f);
    }
    SetLighting();

    const Viewpoint& view = _isScene ? kSceneView : kModelView;
    const std::vector<int> size = _options.size.empty() ? std::vector{view.width, view.height} : _options.size;
    // A single number makes a square, as it is both front and back.
    Display::SetSize(size.front(), size.back());
    _camera = &SceneObject::Create("Camera").AddComponent<Camera>();
    _camera->SetFieldOfView(_options.fieldOfView.value_or(view.fieldOfView));
}

// Keeps the sun that came with the scene unless a light was asked for. Otherwise that sun is
// switched off and a lighting template added, "Day" when none is named. It has to follow the
// loading of the scene, whose sun it looks for.
void Stage::SetLighting() {
    if (_options.light.empty() && Light::Sun()) return;
    if (Light* own = Light::Sun()) own->SetEnabled(false);
    const std::string name = _options.light.empty() ? "Day" : _options.light;
    SceneObject& lighting = Instantiate(Content::Load<SceneObject>("templates/lighting/" + name));
    // A model is seen from its front, and the game's sun stands behind the game's camera.
    if (!_isScene) lighting.SetEulerAngles(lighting.EulerAngles() + Vector3{0, kModelView.yaw, 0});
}

void Stage::RunUntil(float time) {
    // _time carries over between calls, so times of 0.1 and 0.5 run only the frames between them
    // the second time. It never goes back: a time earlier than the last runs no frame. The end may
    // be overshot by part of a frame.
    for (; _time < time; _time += Time::Delta()) _engine.RunFrame();
}

void Stage::PlayClip(float time) {
    if (_options.clip.empty() || !_subject) return;
    // One player serves every picture, as a second would take the last pose for the rest pose.
    if (!_player) {
        _player = &_subject->AddComponent<Animation>();
        _player->AddClip(&Content::Load<AnimationClip>(_options.clip));
    }
    _player->Play();
    _player->State()->SetTime(time);
    _player->Sample();
    // Stopped, so that frames run for a later picture do not advance the clip.
    _player->Stop();
}

void Stage::Aim(float yaw) {
    const Bounds bounds = _subject ? RestBounds(*_subject) : Bounds{};
    // Half the angle of the narrower side. On a wide screen that is the height, so the aspect is
    // capped at 1; on a tall one the angle shrinks with the width.
    const float halfAngle = _camera->FieldOfView() * Math::kDegToRad / 2 * std::min(Display::Aspect(), 1.f);
    // A sphere of radius r touches the edges of the view at a distance of r / sin(halfAngle). With
    // a field of view of 25 degrees on a square screen, a radius of 1 gives 1.08 / sin(12.5°),
    // about 5.
    const float fitting = bounds.extents.Length() * kFramingMargin / std::sin(halfAngle);
    float distance = _options.distance.value_or(_isScene ? kSceneDistance : fitting);
    float pitch = _options.pitch.value_or((_isScene ? kSceneView : kModelView).pitch);
    // A map looks straight down and overrides any distance or pitch asked for. The orthographic
    // size is half the height in view, so 40 metres give 20; the distance no longer affects the
    // scale, but still sets the clip planes and shadows below.
    if (_options.mapMetres) {
        _camera->SetOrthographic(true);
        _camera->SetOrthographicSize(*_options.mapMetres / 2);
        distance = kMapHeight;
        pitch = 90;
    }
    const std::vector<float>& at = _options.focus;
    if (!at.empty() && at.size() != 3) throw ArgumentError("--at takes x,y,z");
    const Vector3 focus = at.empty() ? bounds.center : Vector3{at[0], at[1], at[2]};
    const Quaternion rotation = Quaternion::Euler(pitch, yaw, 0);
    // Steps back from the focus along the line of sight, which leaves the focus in the middle of
    // the picture.
    _camera->Object().SetPose(focus - rotation * Vector3::Forward() * distance, rotation);
    // The planes follow the distance, so that tiny and huge subjects both fit between them: 18
    // gives 0.9 to 180.
    _camera->SetClipPlanes(distance / 20, distance * 10);
    // A scene seen from up to 36 metres keeps its own fog and shadows. From farther off, and for a
    // model at any distance, the fog is moved out of the way and the shadows reach past the focus.
    if (_isScene && distance <= 2 * kSceneDistance) return;

    Atmosphere& air = RenderSettings::Current();
    air.fogStart = kNoFog;
    air.fogEnd = 2 * kNoFog;
    air.shadowDistance = 2 * distance;
}

Picture Stage::Take(const std::string& name) {
    if (_options.isTransparent) {
        _camera->SetTarget(&RenderTexture::Create(Display::Width(), Display::Height()));
        _camera->SetClearMode(CameraClear::SolidColor);
        _camera->SetBackground(Color::Clear());
        _camera->Render();
        // No label is given, as its strip would cover part of the clear ground.
        return {_camera->Target()->ToBitmap(), {}};
    }
    Bitmap bitmap = Graphics::Capture();
    if (_isScene) {
        const DrawStats stats = Graphics::LastFrameStats();
        fmt::print("{}: {} triangles in {} calls\n", name, stats.triangles, stats.calls);
        return {std::move(bitmap), {}};
    }
    // Floor and lighting are objects of their own, so neither the size nor the triangle count
    // includes them.
    const Vector3 size = RestBounds(*_subject).Size();
    const int triangles = CountTriangles(*_subject);
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m\n", name, triangles, size.x, size.y, size.z);
    return {std::move(bitmap), fmt::format("{}  {}", name, triangles)};
}
