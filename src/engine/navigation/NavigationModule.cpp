/*
 * Registers the navigation components and creates the NavigationWorld that they look up through
 * Engine::Get, with its Step run in the Navigation phase. This has to happen before the hooks of
 * such a component run.
 */
#include "engine/navigation/NavigationModule.h"

#include "engine/core/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshArea.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/SceneObject.h"

void InstallNavigation(Engine& engine) {
    Types::Register<NavMeshSurface, NavMeshArea, NavMeshObstacle, NavMeshAgent>();
    engine.On(FramePhase::Navigation).Subscribe(&engine.Add<NavigationWorld>(), &NavigationWorld::Step);
}
