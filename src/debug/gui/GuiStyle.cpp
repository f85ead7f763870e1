#include "debug/gui/GuiStyle.h"

#include "engine/core/Types.h"

void GuiStyle::Describe(TypeBuilder<GuiStyle>& type) {
    type.Field("font", &GuiStyle::font)
        .Field("fontSize", &GuiStyle::fontSize)
        .Field("textColor", &GuiStyle::textColor)
        .Field("alignment", &GuiStyle::alignment)
        .Field("wraps", &GuiStyle::wraps)
        .Field("isRichText", &GuiStyle::isRichText);
}

void GuiSkin::Describe(TypeBuilder<GuiSkin>& type) {
    type.Field("scrollBarThickness", &GuiSkin::scrollBarThickness)
        .Field("sliderThickness", &GuiSkin::sliderThickness)
        .Field("buttonColor", &GuiSkin::buttonColor)
        .Field("pressedColor", &GuiSkin::pressedColor);
}
