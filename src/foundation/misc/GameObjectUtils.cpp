#include "foundation/misc/GameObjectUtils.h"

#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"

namespace KorviEngine::GameObjectUtils {

bool TryInstantiatePrefabResource(std::string_view prefabName, std::string instName, SceneObject* parentObj,
                                  SceneObject*& objOut) {
    const auto* prefab = Resources::Load<SceneObject>(prefabName);
    objOut = prefab ? &Instantiate(*prefab, parentObj) : nullptr;
    if (objOut) objOut->SetName(std::move(instName));
    return objOut != nullptr;
}

bool TryFindChildObject(const SceneObject* parentObj, const TypeInfo* childType, SceneObject*& childObjOut) {
    childObjOut = nullptr;
    if (!parentObj || !childType) return false;
    for (int i = 0; i < parentObj->ChildCount() && !childObjOut; ++i) {
        if (SceneObject& child = parentObj->Child(i); child.GetComponent(*childType)) childObjOut = &child;
    }
    return childObjOut != nullptr;
}

bool TryAddChildObject(SceneObject* parentObj, const TypeInfo* childType, std::string_view childPrefabName,
                       std::string childName, bool checkExists, SceneObject*& childObjOut) {
    if (checkExists && TryFindChildObject(parentObj, childType, childObjOut)) return true;
    if (!childPrefabName.empty()) {
        return TryInstantiatePrefabResource(childPrefabName, std::move(childName), parentObj, childObjOut);
    }
    childObjOut = &SceneObject::Create(std::move(childName));
    if (childType) childObjOut->AddComponent(*childType);
    if (parentObj) childObjOut->SetParent(parentObj);
    return true;
}

bool TryRemoveChildObject(SceneObject* parentObj, const TypeInfo* childType, SceneObject*& childObjOut) {
    if (TryFindChildObject(parentObj, childType, childObjOut)) childObjOut->SetParent(nullptr);
    return true;
}

}  // namespace KorviEngine::GameObjectUtils
