/*
 * Lists the obstacle in NavigationWorld while it is enabled; the mesh itself changes at the next
 * Carve.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavigationWorld.h"

void NavMeshObstacle::OnEnable() { Engine::Get<NavigationWorld>().AllObstacles().Add(*this); }

void NavMeshObstacle::OnDisable() { Engine::Get<NavigationWorld>().AllObstacles().Remove(*this); }
