#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/UiState.h"

class Canvas;
class RectTransform;
class SceneObject;

/// The rectangles on show, from back to front: world canvases, far before near, and then those drawn on the screen, by
/// their sorting order; a world canvas drawn over the screen goes before a screen canvas of its order.
class UiOrder {
public:
    struct Root {
        Canvas* canvas;
        Matrix4 canvasFromWorld;
        bool isOnScreen;
        /// True also for a world canvas drawn over the screen.
        bool isDrawnOnScreen;
        float distance;
    };

    struct Entry {
        RectTransform* rectangle;
        const Root* root;
        UiState state;
        size_t sequence;
    };

    enum class Space { Screen, World, Both };

    /// Valid until the next call, and while no object changes.
    std::span<const Entry> Collect(Space space);

    /// The frontmost rectangle under a point that has a pointer handler or a graphic that blocks touches.
    RectTransform* HitAt(Vector2 screenPoint);

private:
    void CollectRoots(Space space);
    void Visit(const SceneObject& object, const Root& root, UiState state);

    std::vector<Root> _roots;
    std::vector<Entry> _entries;
};
