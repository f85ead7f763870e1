/*
 * Keeps the element in the UI registry's list of things to keep clear for as long as it is
 * enabled.
 */
#include "engine/ui/KeepClear.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"

void KeepClear::Describe(TypeBuilder<KeepClear>& type) {
    type.Field("with", &KeepClear::_parts).Field("makesWay", &KeepClear::_makesWay);
}

void KeepClear::OnEnable() {
    const Canvas* canvas = Rectangle().RootCanvas();
    // Without a root canvas it counts as on the screen.
    _isOnScreen = !canvas || canvas->Mode() != CanvasMode::World;
    Engine::Get<UiRegistry>().clears.push_back(this);
}

void KeepClear::OnDisable() { std::erase(Engine::Get<UiRegistry>().clears, this); }
