#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

struct StyledCharacter {
    char32_t code = 0;
    /// A multiple of the label's font size.
    float scale = 1;
    /// Unset where the label's own colour holds.
    std::optional<Color> color;
    /// An index into `RichText::links`, or -1.
    int link = -1;
};

/// Text with its `<color=...>`, `<size=...>` and `<link=...>` tags worked out. Anything else in angle brackets is text.
struct RichText {
    std::vector<StyledCharacter> characters;
    std::vector<std::string> links;

    /// Both reuse the storage of the text before. Broken UTF-8 reads as U+FFFD.
    void Parse(std::string_view markup, float fontSize);
    void SetPlain(std::string_view text);
};

/// Takes the first character off UTF-8 text that is not empty.
char32_t TakeCharacter(std::string_view& text);
