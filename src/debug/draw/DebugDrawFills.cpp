/*
 * Draws filled and outlined triangles, quads and ring sectors out of single lines and triangles.
 * The drawing functions hold a `Scope`, give up when `CheckMaterial` fails, and put their points
 * through the optional mapping before anything is drawn. A sector gets its vertex counts from
 * `ArcCounts`, then places both arcs in one fixed buffer that the fill and the outline read. A
 * face or edge with an alpha of 0 or less is left out.
 */
#include <algorithm>
#include <array>
#include <span>

#include "debug/draw/DebugDraw.h"
#include "engine/core/Log.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace DebugDraw {
namespace {

constexpr const char* kSectorTag = "[DebugDraw.DrawCircleSectorImmediate] ";
constexpr int kVertexBufferSize = 64;
/// Far more than fits, and far from overflowing.
constexpr int kMaxWantedSegments = 1 << 24;

Ref<Shader> gShader;
Ref<Material> gMaterial;

void DrawStrip(std::span<const Vector3> points, Color colour) {
    for (size_t i = 1; i < points.size(); ++i) DebugLines::Draw(points[i - 1], points[i], colour);
}

// The face is a fan around the first corner, so the corners must go round a convex shape in order:
// a quad becomes (0, 1, 2) and (0, 2, 3).
template <size_t Count>
void DrawPolygon(std::array<Vector3, Count> corners, Color faceColour, Color edgeColour, const PointFn& map) {
    const Scope scope;
    if (!CheckMaterial()) return;
    if (map) std::ranges::transform(corners, corners.begin(), std::cref(map));
    for (size_t i = 2; faceColour.a > 0 && i < Count; ++i) {
        DebugLines::DrawTriangle(corners[0], corners[i - 1], corners[i], faceColour);
    }
    if (edgeColour.a <= 0) return;
    DrawStrip(corners, edgeColour);
    DebugLines::Draw(corners.back(), corners.front(), edgeColour);
}

/// How many vertices each arc of a sector gets.
struct ArcCounts {
    // `ratio` is computed from `inner` and `outer`, so it must stay declared after them. It keeps
    // the wanted proportion even when the counts are reduced.
    ArcCounts(float innerSegments, float outerSegments)
        : inner(VerticesFor(innerSegments)),
          outer(VerticesFor(outerSegments)),
          ratio(static_cast<float>(inner) / static_cast<float>(outer)) {
        if (inner + outer > kVertexBufferSize) Reduce();
    }

    // One vertex more than segments, so an arc of radius 0 still has one and `front` and `back`
    // stay valid.
    static int VerticesFor(float segments) { return std::clamp(Math::CeilToInt(segments), 0, kMaxWantedSegments) + 1; }

    // Shares the buffer out by `ratio`. With 41 inner and 81 outer wanted, `ratio` is 0.506, so
    // `outer` becomes 42 and `inner` 21. Raising a count to 1 can still exceed the buffer: 100
    // inner and 1 outer end as 63 and 1.
    void Reduce() {
        outer = std::max(1, Math::FloorToInt(kVertexBufferSize / (ratio + 1)));
        inner = std::max(1, Math::FloorToInt(ratio * static_cast<float>(outer)));
        if (inner + outer <= kVertexBufferSize) return;
        Log::Warning("{}Vertex buffer still too small after attempted fix", kSectorTag);
        outer = std::min(outer, kVertexBufferSize - 1);
        inner = kVertexBufferSize - outer;
    }

    int inner;
    int outer;
    float ratio;
};

// Matches each outer vertex to an inner one. With 3 inner and 5 outer vertices, `ratio` is 0.6 and
// outer 0 to 3 meet inner 0, 1, 2 and 2; the extra triangle is drawn only where the inner index
// moves on.
void FillSector(std::span<const Vector3> inner, std::span<const Vector3> outer, float ratio, Color colour) {
    int previous = 0;
    for (int i = 0; i + 1 < std::ssize(outer); ++i) {
        const float across = ratio * static_cast<float>(i);
        int j = Math::CeilToInt(across);
        // Rounding up can pass the last inner vertex. With a single one, rounding down gives 0,
        // and the fill becomes a fan around it.
        if (j >= std::ssize(inner)) j = Math::FloorToInt(across);
        if (j >= std::ssize(inner)) return Log::Warning("{}Inner vertex overflow for outer vertex {}", kSectorTag, i);
        if (j != previous) DebugLines::DrawTriangle(outer[i], inner[previous], inner[j], colour);
        DebugLines::DrawTriangle(outer[i], inner[j], outer[i + 1], colour);
        previous = j;
    }
}

void OutlineSector(std::span<const Vector3> inner, std::span<const Vector3> outer, Color colour) {
    DrawStrip(inner, colour);
    DrawStrip(outer, colour);
    DebugLines::Draw(inner.front(), outer.front(), colour);
    DebugLines::Draw(inner.back(), outer.back(), colour);
}

}  // namespace

// Later calls try again for whatever is still absent. The shader comes first because the material
// is made from it.
bool CheckMaterial() {
    if (!gShader) gShader = Shader::Find("DebugDrawShader");
    if (!gMaterial && gShader) gMaterial = &Material::Create(*gShader);
    return gShader && gMaterial;
}

void DrawTriImmediate(Vector3 p0, Vector3 p1, Vector3 p2, Color faceColour, Color edgeColour,
                      const PointFn& transformPointFn) {
    DrawPolygon(std::array{p0, p1, p2}, faceColour, edgeColour, transformPointFn);
}

void DrawQuadImmediate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, Color faceColour, Color edgeColour,
                       const PointFn& transformPointFn) {
    DrawPolygon(std::array{p0, p1, p2, p3}, faceColour, edgeColour, transformPointFn);
}

void DrawCircleSectorImmediate(Vector3 position, Quaternion rotation, float innerRadius, float outerRadius,
                               float startAngle, float endAngle, float maxEdgeLength, Color fillColour,
                               Color edgeColour, const PointFn& transformPointFn) {
    const Scope scope;
    // The negated test turns away NaN as well as zero and negative lengths.
    if (!(maxEdgeLength > 0) || !CheckMaterial()) return;
    const float sweep = endAngle - startAngle;
    // Dividing by one less than the vertex count puts the last vertex on `endAngle`; a lone vertex
    // gets step 0 instead of a division by zero. Angles are in radians.
    const auto placeArc = [&](std::span<Vector3> arc, float radius) {
        const float step = arc.size() > 1 ? sweep / static_cast<float>(arc.size() - 1) : 0;
        for (size_t i = 0; i < arc.size(); ++i) {
            const float angle = startAngle + step * static_cast<float>(i);
            arc[i] = position + rotation * (Vector3{std::cos(angle), std::sin(angle), 0} * radius);
            if (transformPointFn) arc[i] = transformPointFn(arc[i]);
        }
        return arc;
    };
    // Arc length over edge length: a sweep of 3 at radius 2 with edges of 0.5 asks for 12
    // segments, so 13 vertices.
    const ArcCounts counts(std::abs(sweep) * innerRadius / maxEdgeLength,
                           std::abs(sweep) * outerRadius / maxEdgeLength);
    std::array<Vector3, kVertexBufferSize> buffer;
    const auto inner = placeArc(std::span(buffer).first(counts.inner), innerRadius);
    const auto outer = placeArc(std::span(buffer).subspan(counts.inner, counts.outer), outerRadius);
    if (fillColour.a > 0) FillSector(inner, outer, counts.ratio, fillColour);
    if (edgeColour.a > 0) OutlineSector(inner, outer, edgeColour);
}

}  // namespace DebugDraw
