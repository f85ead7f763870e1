#pragma once

#include <string>
#include <string_view>

class SceneObject;
struct TypeInfo;

/// A child is known by a component of `childType`, or of a class derived from it. Without a parent nothing is found,
/// and new objects stay at the top of the scene.
namespace KorviEngine::GameObjectUtils {

bool TryInstantiatePrefabResource(std::string_view prefabName, std::string instName, SceneObject* parentObj,
                                  SceneObject*& objOut);

/// Looks at direct children only.
bool TryFindChildObject(const SceneObject* parentObj, const TypeInfo* childType, SceneObject*& childObjOut);

/// Copies the named template, whatever it holds. With no name, makes an object with the component at the world's
/// origin.
bool TryAddChildObject(SceneObject* parentObj, const TypeInfo* childType, std::string_view childPrefabName,
                       std::string childName, bool checkExists, SceneObject*& childObjOut);

/// Moves the child to the top of the scene and does not destroy it. True also when there was none.
bool TryRemoveChildObject(SceneObject* parentObj, const TypeInfo* childType, SceneObject*& childObjOut);

}  // namespace KorviEngine::GameObjectUtils
