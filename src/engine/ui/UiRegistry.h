#pragma once

#include <vector>

#include "engine/core/Ref.h"

class Canvas;
class EventSystem;
class KeepClear;
class KeyThumb;

/// The enabled components that the UI's frame starts from, each in the order of their enabling.
struct UiRegistry {
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<EventSystem>> eventSystems;
    std::vector<Ref<KeyThumb>> thumbs;
    std::vector<Ref<KeepClear>> clears;
};
