#pragma once

#include "debug/menu/pages/KorviDebugMenu_SystemObject.h"
#include "engine/scene/SceneObject.h"

/// Walks the loaded scenes: their roots, then the children and components of the object chosen.
class KorviDebugMenu_SceneHierarchy : public KorviDebugMenu {
public:
    static constexpr const char* LOG_TAG = "[KorviDebugMenu_SceneHierarchy] ";
    static constexpr const char* PARENT_BUTTON_LABEL = "^";
    static constexpr const char* BUTTON_LABEL_ON = "[ON]";
    static constexpr const char* BUTTON_LABEL_OFF = "[OFF]";

    static void RefreshRootObjects();
    static std::string GetActiveStateButtonLabel(const SceneObject* object);

    /// With a root object, the page shows only what lies within that.
    KorviDebugMenu_SceneHierarchy(std::string name, SceneObject* rootObject);

    SceneObject* _pRootObj() const { return _rootObj; }
    SceneObject* _pCurrObj() const { return _currObj; }
    void SetCurrentObject(SceneObject* object);
    void ViewComponent(Component* component);
    void OnCurrentObjectChanged();
    void RefreshButtons();
    void RefreshMenuName();

private:
    void OnPreShow() override;
    void AddObjectButton(SceneObject& object);
    void ToggleCurrent();
    void GoUp();

    static inline std::vector<Ref<SceneObject>> _rootObjects;

    std::string _menuName;
    Ref<SceneObject> _rootObj;
    Ref<SceneObject> _currObj;
    TrackedButtons _myButtons{*this};
    std::shared_ptr<KorviDebugMenu_SystemObject> _componentMenu;
};
