/*
 * Gives interface tests a canvas to fill from JSON and ways to find and measure what is in it.
 * Show sets the display size, spawns the canvas as _root and steps once, so rectangles can be read
 * straight after it. Find, Get and LiesAt search below _root, so a test that spawns its own scene
 * must assign _root before using them.
 */
#pragma once

#include <string>

#include "engine/core/Display.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

/// A canvas whose units are the pixels of a 1000 by 500 display.
class UiTest : public EngineTest {
protected:
    // Takes one or more JSON objects separated by commas, which are pasted into the list of
    // children as they stand.
    void Show(const std::string& children) {
        Display::SetSize(1000, 500);
        _root = &Spawn(R"({"name": "Ui", "components": {"Canvas": {}, "EventSystem": {}}, "children": [)" + children +
                       "]}");
        Step();
    }

    SceneObject& Find(std::string_view name) { return *Ref(_root->FindDescendant(name)); }

    template <class T>
    T& Get(std::string_view name) {
        return *Ref(Find(name).GetComponent<T>());
    }

    testing::AssertionResult LiesAt(std::string_view name, Rect expected) {
        const Rect actual = Get<RectTransform>(name).ScreenRect();
        // Adds the distances of two opposite corners, so place and size are checked together to
        // within a tenth of a pixel.
        if (Vector2::Distance(actual.Min(), expected.Min()) + Vector2::Distance(actual.Max(), expected.Max()) < 0.1f) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << name << " lies at " << actual.x << ", " << actual.y << " and measures "
                                           << actual.width << " by " << actual.height;
    }

    Ref<SceneObject> _root;
};
