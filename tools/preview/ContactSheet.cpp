/*
 * Lays pictures of one size out in a grid, row by row from the top left, with each label in a dark
 * strip along the top of its picture. A label is drawn into a copy of the picture, which is then
 * pasted into the sheet, so the caller's pictures stay as they were.
 */
#include "ContactSheet.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Color32.h"
#include "engine/render/model/Shapes.h"

namespace {

constexpr int kLetterHeight = 10;
constexpr int kStripHeight = 18;
constexpr Color32 kStripColor{30, 32, 38};
constexpr Color32 kLetterColor{240, 240, 240};

// Covers min up to but not including max, cut to the bitmap, so a label wider than its picture
// loses its ends.
void Fill(Bitmap& bitmap, Vector2 min, Vector2 max, Color32 color) {
    const int right = std::min(Math::FloorToInt(max.x), bitmap.width);
    const int bottom = std::min(Math::FloorToInt(max.y), bitmap.height);
    for (int y = std::max(Math::FloorToInt(min.y), 0); y < bottom; ++y) {
        for (int x = std::max(Math::FloorToInt(min.x), 0); x < right; ++x) {
            std::ranges::copy(std::array{color.r, color.g, color.b, color.a}, bitmap.At(x, y));
        }
    }
}

void DrawLabel(Bitmap& bitmap, std::string label) {
    // Signs other than letters, digits and dots become spaces: "old_crate 0.5" turns into "old
    // crate 0.5".
    std::ranges::replace_if(
        label, [](unsigned char sign) { return !std::isalnum(sign) && sign != '.'; }, ' ');
    const auto width = static_cast<float>(bitmap.width);
    Fill(bitmap, {0, 0}, {width, kStripHeight}, kStripColor);
    const auto toPixels = [&](Vector3 corner) { return Vector2{width / 2 + corner.x, kStripHeight / 2.f - corner.z}; };
    // Letters are made of rectangles, and each triangle spans its own.
    for (const auto& [a, b, c] : Shapes::Lettering(label, kLetterHeight)) {
        // Takes a as the top left corner; the greatest x and the lowest z of the other two give
        // the opposite one.
        Fill(bitmap, toPixels(a), toPixels(Vector3{std::max(b.x, c.x), 0, std::min(b.z, c.z)}), kLetterColor);
    }
}

// Unlike Fill this does not clip, so the picture must fit into the sheet.
void Paste(Bitmap& sheet, const Bitmap& picture, int left, int top) {
    for (int y = 0; y < picture.height; ++y) {
        std::copy_n(picture.At(0, y), picture.width * Bitmap::kChannels, sheet.At(left, top + y));
    }
}

}  // namespace

Bitmap MakeContactSheet(const std::vector<Picture>& pictures, int columns) {
    const int count = static_cast<int>(pictures.size());
    // Throws std::out_of_range when there are no pictures.
    const int width = pictures.at(0).bitmap.width;
    const int height = pictures.at(0).bitmap.height;
    // Five pictures with 0 columns asked for give 3 columns, and then (5 + 2) / 3 = 2 rows.
    columns = columns > 0 ? std::min(columns, count) : Math::CeilToInt(std::sqrt(count));
    Bitmap sheet = Bitmap::Blank(columns * width, (count + columns - 1) / columns * height);
    for (int i = 0; i < count; ++i) {
        Bitmap cell = pictures[i].bitmap;
        if (!pictures[i].label.empty()) DrawLabel(cell, pictures[i].label);
        Paste(sheet, cell, i % columns * width, i / columns * height);
    }
    return sheet;
}
