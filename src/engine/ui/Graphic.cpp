/*
 * Lists a graphic in the UI registry while it is enabled, if it is marked to be kept clear.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiRegistry.h"

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color)
        .Field("blocksTouch", &Graphic::_blocksTouch)
        .Field("keepClear", &Graphic::_isKeptClear);
}

void Graphic::OnEnable() {
    if (_isKeptClear) Engine::Get<UiRegistry>().clearGraphics.emplace_back(this);
}

void Graphic::OnDisable() {
    // Relies on the flag being as it was in `OnEnable`.
    if (_isKeptClear) std::erase(Engine::Get<UiRegistry>().clearGraphics, this);
}
