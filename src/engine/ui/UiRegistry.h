#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/KeptFigure.h"

class Canvas;
class EventSystem;
class Graphic;
class KeepClear;
class KeyThumb;

/// The enabled components that the UI's frame starts from, each in the order of their enabling.
struct UiRegistry {
    /// Pins and bubbles that keep clear come and go in a fight, so the panels' list has room for them from the start.
    static constexpr size_t kClearsAhead = 48;

    /// Graphics that keep clear, such as blood on the lens, come in a fight, and the list has room for them too.
    static constexpr size_t kClearGraphicsAhead = 8;

    UiRegistry() {
        clears.reserve(kClearsAhead);
        clearGraphics.reserve(kClearGraphicsAhead);
    }

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<KeyThumb>> thumbs;
    std::vector<Ref<KeepClear>> clears;
    std::vector<Ref<Graphic>> clearGraphics;
    std::vector<KeptFigure> figures;
};
