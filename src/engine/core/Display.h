#pragma once

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

/// The screen, in pixels, with its origin at the bottom left. A window keeps it up to date; without one it is whatever
/// was last set.
namespace Display {

int Width();
int Height();
Vector2 Size();
float Aspect();
void SetSize(int width, int height);
Event<>& OnResized();

float Dpi();
void SetDpi(float dpi);

/// The part that no notch or rounded corner covers.
Rect SafeArea();
void SetSafeInsets(float left, float bottom, float right, float top);

}  // namespace Display
