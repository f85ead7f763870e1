/*
 * Shows one scene object at a time, or the list of scene roots when there is no current object. A
 * press on an object button changes the current object, which rebuilds the name, buttons and sizes
 * together. A press on a component button hands the component to a single shared browser page and
 * navigates there. The list of roots is static, so all pages of this type share it.
 */
#include "debug/menu/pages/KorviDebugMenu_SceneHierarchy.h"

#include <algorithm>

#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "foundation/extensions/SceneExtensions.h"

KorviDebugMenu_SceneHierarchy::KorviDebugMenu_SceneHierarchy(std::string name, SceneObject* rootObject)
    : KorviDebugMenu(name),
      _menuName(std::move(name)),
      _rootObj(rootObject),
      _currObj(rootObject),
      _componentMenu(std::make_shared<KorviDebugMenu_SystemObject>("COMPONENT")) {}

void KorviDebugMenu_SceneHierarchy::RefreshRootObjects() {
    _rootObjects.clear();
    for (const Scene* scene : Scenes::Loaded()) {
        for (SceneObject* root : scene->Roots()) _rootObjects.emplace_back(root);
    }
    // The sort ignores case, and roots with equal names keep the order of their scenes.
    std::ranges::stable_sort(_rootObjects, {}, [](const SceneObject* root) { return Text::ToLower(root->Name()); });
}

std::string KorviDebugMenu_SceneHierarchy::GetActiveStateButtonLabel(const SceneObject* object) {
    return object && object->IsActiveSelf() ? BUTTON_LABEL_ON : BUTTON_LABEL_OFF;
}

void KorviDebugMenu_SceneHierarchy::OnPreShow() {
    // The roots come first because RefreshButtons reads them.
    RefreshRootObjects();
    RefreshMenuName();
    RefreshButtons();
}

void KorviDebugMenu_SceneHierarchy::SetCurrentObject(SceneObject* object) {
    // A stale reference goes on even if it compares equal, so that the page is rebuilt after its
    // object has gone.
    if (_currObj == object && !_currObj.IsStale()) return;
    _currObj = object;
    OnCurrentObjectChanged();
}

void KorviDebugMenu_SceneHierarchy::OnCurrentObjectChanged() {
    RefreshMenuName();
    RefreshButtons();
    RecalculateSizes();
}

void KorviDebugMenu_SceneHierarchy::RefreshMenuName() {
    _debugMenuName = _currObj ? _menuName + ": " + Extensions::GetFullName(*_currObj) : _menuName;
}

void KorviDebugMenu_SceneHierarchy::RefreshButtons() {
    _myButtons.RemoveAll();
    if (!_currObj) {
        for (SceneObject* root : _rootObjects) {
            // The list dates from the last refresh, and a root may have been destroyed since.
            if (root) AddObjectButton(*root);
        }
        return;
    }
    // The label is a function that reads the current state, so it follows the toggle without a
    // rebuild of the buttons.
    _myButtons.Add([this] { return GetActiveStateButtonLabel(_currObj); }, [this] { ToggleCurrent(); });
    _myButtons.Add(PARENT_BUTTON_LABEL, [this] { GoUp(); });
    for (SceneObject* child : _currObj->Children()) AddObjectButton(*child);
    for (Component* component : _currObj->Components()) {
        // The button keeps a Ref, so a press after the component's end reaches ViewComponent as
        // null.
        _myButtons.Add("# " + component->Type().name, [this, shown = Ref(component)] { ViewComponent(shown); });
    }
}

void KorviDebugMenu_SceneHierarchy::AddObjectButton(SceneObject& object) {
    _myButtons.Add(object.Name(), [this, chosen = Ref(&object)] { SetCurrentObject(chosen); });
}

void KorviDebugMenu_SceneHierarchy::ToggleCurrent() {
    if (_currObj) _currObj->SetActive(!_currObj->IsActiveSelf());
}

void KorviDebugMenu_SceneHierarchy::GoUp() {
    // On a page limited to a root object, going up from that object leaves the page instead of
    // showing its parent.
    if (_rootObj && _currObj.Get() == _rootObj.Get()) return KorviDebugMenuManager::NavigateBack();
    SetCurrentObject(_currObj ? _currObj->Parent() : nullptr);
}

void KorviDebugMenu_SceneHierarchy::ViewComponent(Component* component) {
    // The component has gone, so its button is out of date and the list is built again.
    if (!component) return OnCurrentObjectChanged();
    const std::string path = Extensions::GetFullName(component->Object()) + "/" + component->Type().name;
    // Without the reset the component would be stacked on the one viewed before, and SetTarget
    // would ignore a path equal to the current one.
    _componentMenu->Reset();
    _componentMenu->SetTarget(path, &component->Type(), BrowsedValue(*component));
    if (auto* manager = KorviDebugMenuManager::_pInstance()) manager->NavigateTo(_componentMenu);
}
