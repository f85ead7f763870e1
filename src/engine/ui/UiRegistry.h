#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/KeptFigure.h"

class Canvas;
class EventSystem;
class KeepClear;
class KeyThumb;

/// The enabled components that the UI's frame starts from, each in the order of their enabling.
struct UiRegistry {
    /// Pins and bubbles that keep clear come and go in a fight, so the panels' list has room for them from the start.
    static constexpr size_t kClearsAhead = 48;

    UiRegistry() { clears.reserve(kClearsAhead); }

    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<KeyThumb>> thumbs;
    std::vector<Ref<KeepClear>> clears;
    std::vector<KeptFigure> figures;
};
