#pragma once

#include <string>
#include <vector>

#include "ContactSheet.h"
#include "PreviewOptions.h"
#include "engine/core/Ref.h"

class Animation;
class Camera;
class Engine;
class SceneObject;
class SceneryContent;

/// Sets up one subject at a time, and takes its pictures.
class Stage {
public:
    Stage(Engine& engine, SceneryContent& content, const PreviewOptions& options);

    /// The subject is the path of a model, template, particle recipe or scene, or an object's JSON.
    std::vector<Picture> Shoot(const std::string& subject);

private:
    void Load(const std::string& subject);
    void SetLighting();
    void PlayClip(float time);
    void RunUntil(float time);
    void Aim(float yaw);
    Picture Take(const std::string& name);

    Engine& _engine;
    SceneryContent& _content;
    const PreviewOptions& _options;
    bool _isScene = false;
    float _time = 0;
    Ref<SceneObject> _subject;
    Ref<Camera> _camera;
    Ref<Animation> _player;
};
