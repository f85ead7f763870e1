/*
 * Checks how markup becomes styled characters and how those are broken into lines. Parsed turns a
 * string into rich text, Codes strips it to bare characters for comparison, and the layout tests
 * pass the characters on to TextLayout with the font that Body loads. The line tests depend on
 * that font's real letter widths, so another font may call for other numbers.
 */
#include "engine/ui/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/platform/BuildPaths.h"
#include "engine/ui/text/FontFace.h"

namespace {

RichText Parsed(std::string_view markup) {
    RichText text;
    text.Parse(markup, 20);
    return text;
}

std::u32string Codes(const RichText& text) {
    std::u32string codes;
    for (const StyledCharacter& character : text.characters) codes += character.code;
    return codes;
}

// Static, so that the font file is read on first use and then shared by the tests.
const FontFace& Body() {
    static const FontFace face((BuildPaths::GeneratedContent() / "fonts/Body.ttf").string());
    return face;
}

TEST(RichTextTest, OnlyWellFormedTagsVanish) {
    // Text that merely looks like a tag stays visible: a lone <, an unknown name, a bad colour or
    // a negative size. An escaped &lt; gives a plain < that no longer starts a tag, closing tags
    // with nothing open vanish, and a byte that is not UTF-8 becomes U+FFFD.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"x3<size=50%>/12</size>", U"x3/12"},
        {"a < b <color=red>c", U"a < b c"},
        {"List<int> <color=sludge> <size=-1>", U"List<int> <color=sludge> <size=-1>"},
        {"&lt;size=9&gt;</color></color>", U"<size=9>"},
        {"caf\xC3\xA9 \xFF", U"caf\u00E9 \uFFFD"},
    };
    for (const auto& [markup, shown] : cases) EXPECT_TRUE(Codes(Parsed(markup)) == shown) << markup;
}

TEST(RichTextTest, TagsNest) {
    const RichText text = Parsed("<color=white>a<color=#FF0000><size=40>b</size></color><link=\"x\">c</link></color>d");
    const auto& characters = text.characters;
    ASSERT_EQ(characters.size(), 4u);
    EXPECT_EQ(characters[1].color, Color::Red());
    // Scale is relative to the base size of 20 that Parsed passes: 40 / 20 = 2. After the inner
    // tags close, c falls back to the outer white, and d has neither colour nor link.
    EXPECT_EQ(characters[1].scale, 2);
    EXPECT_EQ(characters[2].color, Color::White());
    EXPECT_EQ(text.links.at(characters[2].link), "x");
    EXPECT_FALSE(characters[3].color);
    EXPECT_EQ(characters[3].link, -1);
}

TEST(TextLayoutTest, LinesBreakBetweenWordsAndOnlyAtLastWithinOne) {
    const std::pair<std::string_view, int> cases[] = {{"", 0},           {"mmm", 1},    {"mmm mmm", 2},
                                                      {"mm        ", 1}, {"m\n\nm", 3}, {"mmmmmmmmm", 3}};
    // One layout serves all cases, so Build must replace the lines of the case before. The
    // characters are a temporary that is gone once Build returns, so the results read below cannot
    // depend on them.
    TextLayout layout;
    for (const auto& [markup, lines] : cases) {
        layout.Build(Parsed(markup).characters, Body(), {.fontSize = 20, .wrapWidth = 75});
        EXPECT_EQ(layout.LineCount(), lines) << markup;
        EXPECT_LE(layout.Size().x, 75) << markup;
    }
}

TEST(TextLayoutTest, ShrinkingKeepsWordsWhole) {
    TextLayout layout;
    // The box is 200 high, with room for a broken word, yet the text must shrink to one line
    // instead. A width between 140 and 150 shows that it shrinks no further than it needs to.
    layout.BuildToFit(Parsed("WAREHOUSE").characters, Body(), {.fontSize = 40, .wrapWidth = 150}, {150, 200}, 10);
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_NEAR(layout.Size().x, 145, 5);
}

}  // namespace
