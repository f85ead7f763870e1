/*
 * Holds one process-wide screen record, which the setters change and the getters read; a new size
 * and new insets raise the same event.
 */
#include "engine/core/Display.h"

#include <algorithm>

namespace {

struct Screen {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    Vector2 lowInsets;
    Vector2 highInsets;
} gScreen;

}  // namespace

namespace Display {

int Width() { return gScreen.width; }
int Height() { return gScreen.height; }
Vector2 Size() { return {static_cast<float>(gScreen.width), static_cast<float>(gScreen.height)}; }
float Aspect() { return Size().x / Size().y; }

void SetSize(int width, int height) {
    // At least one pixel a side, so that `Aspect` never divides by zero.
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == gScreen.width && height == gScreen.height) return;
    gScreen.width = width;
    gScreen.height = height;
    // Raised after both fields are stored, so that subscribers read the new size.
    OnResized().Raise();
}

Event<>& OnResized() {
    static Event<> event;
    return event;
}

float Dpi() { return gScreen.dpi; }
void SetDpi(float dpi) { gScreen.dpi = dpi; }

Rect SafeArea() {
    // Insets of 40 left and right leave 1200 of 1280 pixels, starting at x = 40.
    const Vector2 size = Size() - gScreen.lowInsets - gScreen.highInsets;
    return {gScreen.lowInsets.x, gScreen.lowInsets.y, size.x, size.y};
}

void SetSafeInsets(float left, float bottom, float right, float top) {
    gScreen.lowInsets = {left, bottom};
    gScreen.highInsets = {right, top};
    OnResized().Raise();
}

}  // namespace Display
