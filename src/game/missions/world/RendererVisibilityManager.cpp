/*
 * Finds the owning character among its parents once, on creation.
 */
#include "game/missions/world/RendererVisibilityManager.h"

#include "engine/scene/SceneObject.h"
#include "game/characters/CharacterBase.h"

void RendererVisibilityManager::OnCreate() { _owner = Object().GetComponentInParent<CharacterBase>(); }
