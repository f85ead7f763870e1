/*
 * Browses into a value by keeping a stack of levels, each with a path, a declared type and a way
 * to the value. Pressing a field or element button pushes a level, and the back button pops one.
 * Every change of the stack goes through OnTargetChanged, which renews the title, buttons and
 * sizes from the top level.
 */
#include "debug/menu/pages/KorviDebugMenu_SystemObject.h"

#include <fmt/core.h>

KorviDebugMenu_SystemObject::KorviDebugMenu_SystemObject(std::string name) : KorviDebugMenu(std::move(name)) {
    AddInfoTextFunction([this] { return GetInfoText(); });
}

void KorviDebugMenu_SystemObject::SetTarget(std::string path, const TypeInfo* type, BrowsedValue value) {
    // An empty path is ignored on an empty stack too, because the current path is then empty.
    if (path == _pCurrentPath()) return;
    _stack.push_back({std::move(path), type, std::move(value)});
    OnTargetChanged();
}

void KorviDebugMenu_SystemObject::SetTargetPrevious() {
    if (_stack.empty()) return;
    _stack.pop_back();
    OnTargetChanged();
}

void KorviDebugMenu_SystemObject::Reset() {
    _stack.clear();
    OnTargetChanged();
}

void KorviDebugMenu_SystemObject::OnTargetChanged() {
    _debugMenuName = _pCurrentPath();
    if (!_debugMenuName.empty() && _pCurrentType()) _debugMenuName += " (" + _pCurrentType()->name + ")";
    RefreshButtons();
    RecalculateSizes();
}

void KorviDebugMenu_SystemObject::RefreshButtons() {
    _myButtons.RemoveAll();
    // The lowest level has nothing to go back to within this page.
    if (_stack.size() > 1) _myButtons.Add("<--", [this] { SetTargetPrevious(); });
    const ValueView value = _pCurrentTarget().Get();
    // When the value has gone, the back button is all that remains.
    if (!value) return;
    if (Extensions::IsArrayOrList(value)) {
        AddElementButtons(value);
    } else if (_pCurrentType()) {
        AddFieldButtons(*_pCurrentType());
    }
    // The cast of a null object gives null, so values that are not engine objects add nothing.
    if (auto* target = dynamic_cast<ITarget*>(value.Object())) {
        target->OnRefreshButtons([this](ButtonPtr button) { _myButtons.Add(std::move(button)); }, *this);
    }
}

void KorviDebugMenu_SystemObject::AddElementButtons(const ValueView& list) {
    const TypeInfo* type = &Extensions::TargetType(list.Type().element());
    for (int index = 0; index < Extensions::GetArrayOrListSize(list); ++index) {
        _myButtons.Add(fmt::format("Element {}", index), [this, index, type] {
            // The path grows with each step: element 2 of `a.b` becomes `a.b[2]`.
            SetTarget(fmt::format("{}[{}]", _pCurrentPath(), index), type, _pCurrentTarget().Element(index));
        });
    }
}

void KorviDebugMenu_SystemObject::AddFieldButtons(const TypeInfo& type) {
    // Inherited fields are listed first, from the furthest base down.
    if (type.base) AddFieldButtons(*type.base);
    for (const FieldInfo& field : type.fields) {
        _myButtons.Add(std::string(field.name), [this, field] {
            SetTarget(fmt::format("{}.{}", _pCurrentPath(), field.name), &Extensions::TargetType(field.type()),
                      _pCurrentTarget().Field(field.name));
        });
    }
}
