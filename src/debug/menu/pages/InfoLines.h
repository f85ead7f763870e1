/*
 * Appends labelled values to one text, where each Add returns the same object so that calls can be
 * chained up to a final `.text`.
 */
#pragma once

#include <string>
#include <string_view>

#include "debug/menu/KorviDebugMenu.h"
#include "engine/core/NumberText.h"

/// Builds an info text of "Label: value" lines.
struct InfoLines {
    InfoLines& Add(std::string_view label, std::string_view value) {
        text.append(label).append(": ").append(value).append(KorviDebugMenu::NEW_LINE);
        return *this;
    }

    // A bool is integral too, so flags come through here.
    InfoLines& Add(std::string_view label, std::integral auto value) { return Add(label, NumberText::Format(value)); }

    std::string text;
};
