/*
 * Draws a mesh into a square picture on the processor. Each triangle is projected without
 * perspective into a grid of samples finer than the pixels, given one flat light, and filled
 * against the depth kept in each sample. Blocks of samples are then averaged into pixels, whose
 * alpha is the share of samples covered. In the grid y points up, so the rows are turned over when
 * the bitmap is written.
 */
#include "Portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace {

constexpr int kPixels = 256;
constexpr int kSamplesPerSide = 3;
constexpr int kSamples = kPixels * kSamplesPerSide;
// The side of the square in view: one sample covers 1.04 / 768 metres, about 1.4 millimetres.
constexpr float kMetresShown = 1.04f;
// The point that lands in the middle of the picture.
constexpr Vector3 kFocus{0, 1.64f, 0.04f};
constexpr Vector3 kViewAngles{5, 162, 0};

/// As the viewer sees it: from above, and over the left shoulder.
constexpr Vector3 kTowardLight{-0.42f, 0.48f, -0.77f};
constexpr Color kLitTint{1.14f, 1.1f, 1.03f};
constexpr Color kShadeTint{0.68f, 0.66f, 0.76f};

struct Sample {
    Color color = Color::Clear();
    float depth = std::numeric_limits<float>::max();
};

struct Corner {
    /// In samples: right, up and away from the viewer.
    Vector3 position;
    Color color;
};

using Triangle = std::array<Corner, 3>;

Corner Project(const MeshVertex& vertex) {
    static const Quaternion toView = Quaternion::Euler(kViewAngles).Inverse();
    const Vector3 seen = toView * (vertex.position - kFocus) / kMetresShown;
    // Depth is scaled by the same factor as the other axes, so normals worked out from these
    // corners keep their direction.
    return {(seen + Vector3{0.5f, 0.5f, 0}) * kSamples, vertex.color.ToColor()};
}

/// Twice the area seen, positive when the corners run clockwise.
float Area(Vector3 a, Vector3 b, Vector3 c) { return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y); }

Color LightOn(const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const Vector3 normal = Vector3::Cross(b.position - a.position, c.position - a.position).Normalized();
    // kTowardLight is about one long, so the product is the cosine of the angle to the light. A
    // triangle square to the viewer has the normal (0, 0, -1) and gets 0.77, which makes its red
    // 0.68 + 0.46 * 0.77, about 1.03.
    return Color::Lerp(kShadeTint, kLitTint, Vector3::Dot(normal, kTowardLight));
}

std::pair<int, int> SamplesSpanned(const Triangle& triangle, int axis) {
    const auto& [a, b, c] = triangle;
    const auto [low, high] = std::minmax({a.position[axis], b.position[axis], c.position[axis]});
    // Cut to the grid. For a triangle beyond the right or top edge the first sample comes after
    // the last, and the loops in Fill do not run.
    return {std::max(0, static_cast<int>(low)), std::min(kSamples - 1, static_cast<int>(high))};
}

void Fill(std::vector<Sample>& samples, const Triangle& triangle) {
    const auto& [a, b, c] = triangle;
    const float area = Area(a.position, b.position, c.position);
    // Drops triangles that face away, and those without area, which would divide by zero below.
    if (area <= 0) return;
    const Color light = LightOn(triangle);
    const auto [left, right] = SamplesSpanned(triangle, 0);
    const auto [bottom, top] = SamplesSpanned(triangle, 1);
    for (int y = bottom; y <= top; ++y) {
        for (int x = left; x <= right; ++x) {
            const Vector3 point{static_cast<float>(x), static_cast<float>(y), 0};
            // u, v and w are the weights of a, b and c. They add up to 1, and a negative one means
            // that the point is outside.
            const float u = Area(point, b.position, c.position) / area;
            const float v = Area(a.position, point, c.position) / area;
            const float w = Area(a.position, b.position, point) / area;
            const float depth = a.position.z * u + b.position.z * v + c.position.z * w;
            Sample& sample = samples[y * kSamples + x];
            // At equal depth the triangle that was drawn first stays.
            if (u < 0 || v < 0 || w < 0 || depth >= sample.depth) continue;
            sample = {((a.color * u + b.color * v + c.color * w) * light).WithAlpha(1), depth};
        }
    }
}

Color PixelAt(const std::vector<Sample>& samples, int x, int y) {
    Color sum = Color::Clear();
    for (int row = y * kSamplesPerSide; row < (y + 1) * kSamplesPerSide; ++row) {
        for (int i = 0; i < kSamplesPerSide; ++i) sum = sum + samples[row * kSamples + x * kSamplesPerSide + i].color;
    }
    // Dividing by the covered samples alone keeps empty ones from darkening an edge: with 3 of 9
    // covered, the pixel has the mean colour of those 3 and an alpha of 1/3.
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / (kSamplesPerSide * kSamplesPerSide)) : sum;
}

}  // namespace

Bitmap PaintPortrait(const MeshData& model) {
    std::vector<Sample> samples(kSamples * kSamples);
    const auto corner = [&](size_t i) { return Project(model.vertices[model.indices[i]]); };
    // Three indices make a triangle, so their number must be a multiple of three.
    for (size_t i = 0; i < model.indices.size(); i += 3) Fill(samples, {corner(i), corner(i + 1), corner(i + 2)});

    Bitmap portrait = Bitmap::Blank(kPixels, kPixels);
    for (int y = 0; y < kPixels; ++y) {
        for (int x = 0; x < kPixels; ++x) {
            const Color32 pixel = Color32::From(PixelAt(samples, x, y));
            std::ranges::copy(std::array{pixel.r, pixel.g, pixel.b, pixel.a}, portrait.At(x, kPixels - 1 - y));
        }
    }
    return portrait;
}
