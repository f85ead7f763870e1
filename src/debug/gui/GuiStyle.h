#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/ui/Anchoring.h"

template <class T>
class TypeBuilder;

/// How the debug GUI draws a text.
struct GuiStyle {
    static void Describe(TypeBuilder<GuiStyle>& type);

    /// The content path of a TrueType file.
    std::string font = "fonts/Body";
    /// In pixels.
    int fontSize = 16;
    Color textColor = Color::White();
    Alignment alignment = Alignment::TopLeft;
    bool wraps = false;
    /// Allows `<color>` tags that close on the line that opens them.
    bool isRichText = false;
};

/// The look of the debug GUI's controls. Sizes are in pixels.
struct GuiSkin {
    static void Describe(TypeBuilder<GuiSkin>& type);

    float scrollBarThickness = 20;
    float sliderThickness = 20;
    Color buttonColor{0.2f, 0.25f, 0.34f};
    Color pressedColor{0.36f, 0.47f, 0.66f};
};
