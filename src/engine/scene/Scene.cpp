/*
 * Builds a scene around a hidden holder object whose own active flag doubles as the scene's
 * liveness.
 */
#include "engine/scene/Scene.h"

Scene::Scene(std::string name, bool isLive) : _name(std::move(name)), _holder(new SceneObject("")) {
    TypeOf<SceneObject>();
    _holder->_scene = this;
    _holder->_isActiveSelf = _holder->_isActive = isLive;
}
