/*
 * Turns a line of text into flat triangles, using a built-in font of five rows. The text is first
 * set on a page of characters, one string for each row; then the ink is read off in rectangles,
 * and each is rubbed out as it is taken and becomes two triangles. The shape lies at height 0,
 * centred on the origin, with the top of the letters towards positive z.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/model/Shapes.h"

namespace Shapes {
namespace {

constexpr int kRows = 5;
constexpr char kInk = '#';

struct Glyph {
    char sign;
    std::string_view rows[kRows];
};

constexpr Glyph kGlyphs[] = {
    {'A', {"###", "#.#", "###", "#.#", "#.#"}},
    {'B', {"##.", "#.#", "##.", "#.#", "##."}},
    {'C', {"###", "#..", "#..", "#..", "###"}},
    {'D', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'E', {"###", "#..", "##.", "#..", "###"}},
    {'F', {"###", "#..", "##.", "#..", "#.."}},
    {'G', {"####", "#...", "#.##", "#..#", "####"}},
    {'H', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'I', {"#", "#", "#", "#", "#"}},
    {'J', {"..#", "..#", "..#", "#.#", "###"}},
    {'K', {"#..#", "#.#.", "##..", "#.#.", "#..#"}},
    {'L', {"#..", "#..", "#..", "#..", "###"}},
    {'M', {"#...#", "##.##", "#.#.#", "#...#", "#...#"}},
    {'N', {"#..#", "##.#", "#.##", "#..#", "#..#"}},
    {'O', {"###", "#.#", "#.#", "#.#", "###"}},
    {'P', {"###", "#.#", "###", "#..", "#.."}},
    {'Q', {"###.", "#.#.", "#.#.", "#.#.", "####"}},
    {'R', {"###", "#.#", "##.", "#.#", "#.#"}},
    {'S', {"###", "#..", "###", "..#", "###"}},
    {'T', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'U', {"#.#", "#.#", "#.#", "#.#", "###"}},
    {'V', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'W', {"#...#", "#...#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'Y', {"#.#", "#.#", "###", ".#.", ".#."}},
    {'Z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {"##.", ".#.", ".#.", ".#.", "###"}},
    {'2', {"###", "..#", "###", "#..", "###"}},
    {'3', {"###", "..#", ".##", "..#", "###"}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {"###", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", "..#", "..#", "..#"}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "###"}},
    {' ', {"..", "..", "..", "..", ".."}},
    {'.', {".", ".", ".", ".", "#"}},
    {'!', {"#", "#", "#", ".", "#"}},
    {'-', {"...", "...", "###", "...", "..."}},
    {'+', {"...", ".#.", "###", ".#.", "..."}},
    {'_', {"...", "...", "...", "...", "###"}},
    {'<', {"..#", ".#.", "#..", ".#.", "..#"}},
    {'>', {"#..", ".#.", "..#", ".#.", "#.."}},
};

using Page = std::array<std::string, kRows>;

// Sets the glyphs side by side with an empty column after each: "IL" gives a page 6 wide whose top
// row is "#.#...".
Page Typeset(std::string_view text) {
    Page page;
    for (const char sign : text) {
        const char capital = sign >= 'a' && sign <= 'z' ? static_cast<char>(sign - 'a' + 'A') : sign;
        const Glyph* glyph = std::ranges::find(kGlyphs, capital, &Glyph::sign);
        // Signs are looked up byte by byte, so a letter outside ASCII is refused at its first
        // byte.
        if (glyph == std::end(kGlyphs)) throw FormatError(fmt::format("there is no letter '{}'", sign));
        for (int row = 0; row < kRows; ++row) page[row].append(glyph->rows[row]).push_back('.');
    }
    return page;
}

/// Rubs out the widest block of ink that has this top left corner, and gives its size.
Vector2 TakeBlock(Page& page, int top, size_t left) {
    // The search always finds an end, because Typeset closes each glyph with an empty column.
    const size_t width = page[top].find_first_not_of(kInk, left) - left;
    int row = top;
    // Goes down while the rows below have at least as much ink from the same column. In an E the
    // top bar is a block of 3 by 1, and the stem under it one of 1 by 4.
    for (; row < kRows && page[row].find_first_not_of(kInk, left) >= left + width; ++row) {
        page[row].replace(left, width, width, '.');
    }
    return {static_cast<float>(width), static_cast<float>(row - top)};
}

}  // namespace

Shape Lettering(std::string_view text, float height) {
    Page page = Typeset(text);
    // The last empty column is left out, so that the ink is centred: "I" has a page 2 wide and its
    // middle at 0.5. Empty text has no ink and gives an empty shape.
    const Vector2 middle{(static_cast<float>(page[0].size()) - 1) / 2, kRows / 2.f};
    const auto place = [&](float x, float y) { return Vector3{x - middle.x, 0, middle.y - y} * (height / kRows); };
    Shape shape;
    for (int row = 0; row < kRows; ++row) {
        // Ends because TakeBlock rubs out what was found. An E comes to four blocks and so eight
        // triangles.
        for (size_t column; (column = page[row].find(kInk)) != std::string::npos;) {
            const Vector2 min{static_cast<float>(column), static_cast<float>(row)};
            const Vector2 max = min + TakeBlock(page, row, column);
            shape.push_back({place(min.x, min.y), place(max.x, min.y), place(max.x, max.y)});
            shape.push_back({place(min.x, min.y), place(max.x, max.y), place(min.x, max.y)});
        }
    }
    return shape;
}

}  // namespace Shapes
