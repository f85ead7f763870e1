/*
 * Turns the display's safe area from pixels into anchor fractions, counting the screen as at least
 * one pixel each way to avoid dividing by zero.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Display.h"
#include "engine/ui/RectTransform.h"

void SafeArea::Arrange() {
    const Vector2 screen = Vector2::Max(Display::Size(), Vector2::One());
    const Vector2 perPixel{1 / screen.x, 1 / screen.y};
    const Rect safe = Display::SafeArea();
    Rectangle().SetAnchors(Vector2::Scale(safe.Min(), perPixel), Vector2::Scale(safe.Max(), perPixel));
}
