/*
 * Holds the GLSL text of the shader stages, to which `Programs` prepends the version, the defines
 * and `kCommon`. The `View` block there is std140: each vec3 shares its 16 bytes with the float
 * after it and the two vec2 share the last 16, 256 bytes in all, so whatever fills it must keep
 * this order and padding. `FogAt` rises in a straight line from 0 at `uFogStart`: with a start of
 * 50 and 0.01 per metre, a point 100 metres off is half fogged.
 */
#include "engine/render/gl/ShaderSources.h"

// Colours arrive as they are authored and are squared to light them, which is close enough to sRGB.
// Every shader writes premultiplied alpha, so that one blend function serves both covering and adding.

const char* const ShaderSources::kCommon = R"glsl(
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;

layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uWorldToShadow;
    vec3 uEye;         float uTime;
    vec3 uToSun;       float uShadowStrength;
    vec3 uSun;         float uNight;
    vec3 uSky;         float uFogStart;
    vec3 uEquator;     float uFogPerMetre;
    vec3 uGround;      float uShadowTexel;
    vec3 uFog;         float uShadowBias;
    vec2 uLightMapMin; vec2 uLightMapPerMetre;
};

float FogAt(vec3 fromEye) { return clamp((length(fromEye) - uFogStart) * uFogPerMetre, 0.0, 1.0); }
)glsl";

// Places a mesh and passes on what shading needs. When INSTANCED, the copy's first matrix number
// plus the vertex's bone picks the matrix: number 300 lies in row 1 from texel 44 * 3 = 132, one
// texel for each matrix row, with the translation in w. Otherwise positions are already in the
// world. A SIDED mark whose origin is 30 metres off, with a held size of 10, is drawn three times
// as large. NEARER shifts `gl_Position` alone, so `vFromEye` and with it fog and light stay those
// of the true place. Outputs must match the fragment stage under the same defines.
const char* const ShaderSources::kSurfaceVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec4 aGlow;
layout(location = 3) in vec2 aBoneAndGrain;
layout(location = 4) in vec2 aUv;
layout(location = 5) in vec4 aTint;
layout(location = 6) in vec4 aFlash;
layout(location = 7) in vec2 aMatrixAndShimmer;

uniform sampler2D uMatrices;
#ifdef SIDED
uniform float uHeldSizeBeyond; // metres from the eye, beyond which a mark grows to keep its size on the screen
#endif
#ifdef NEARER
uniform float uNearerBy; // metres toward the eye
#endif

#ifndef DEPTH_ONLY
out vec3 vFromEye;
out vec4 vColor;
flat out vec4 vGlowAndGrain;
#ifdef LIVELY
flat out vec4 vFlash;
flat out float vShimmer;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef SIDED
flat out vec3 vOrigin;
#endif
#endif

#ifdef SIDED
// Where the object's own origin stands.
vec3 MatrixOrigin() {
    int matrix = int(aMatrixAndShimmer.x);
    ivec2 texel = ivec2(matrix % MATRICES_PER_ROW * 3, matrix / MATRICES_PER_ROW);
    return vec3(texelFetch(uMatrices, texel, 0).w, texelFetch(uMatrices, texel + ivec2(1, 0), 0).w,
                texelFetch(uMatrices, texel + ivec2(2, 0), 0).w);
}
#endif

vec3 WorldPosition() {
#ifdef INSTANCED
    int matrix = int(aMatrixAndShimmer.x + aBoneAndGrain.x);
    ivec2 texel = ivec2(matrix % MATRICES_PER_ROW * 3, matrix / MATRICES_PER_ROW);
    vec4 local = vec4(aPosition, 1.0);
    return vec3(dot(texelFetch(uMatrices, texel, 0), local),
                dot(texelFetch(uMatrices, texel + ivec2(1, 0), 0), local),
                dot(texelFetch(uMatrices, texel + ivec2(2, 0), 0), local));
#else
    return aPosition;
#endif
}

void main() {
    vec3 world = WorldPosition();
#ifdef SIDED
    vec3 origin = MatrixOrigin();
    if (uHeldSizeBeyond > 0.0) world = origin + (world - origin) * max(distance(origin, uEye) / uHeldSizeBeyond, 1.0);
#endif
#ifdef NEARER
    // Along the line of sight, so that it stays where it is on the screen.
    gl_Position = uViewProjection * vec4(world + normalize(uEye - world) * uNearerBy, 1.0);
#else
    gl_Position = uViewProjection * vec4(world, 1.0);
#endif
#ifndef DEPTH_ONLY
    vFromEye = world - uEye;
#ifdef FLAT
    vColor = aTint;
#else
    vColor = aColor * aTint;
#endif
    vec3 glow = aGlow.rgb * aTint.rgb;
    vGlowAndGrain = vec4(glow * glow * max(aGlow.a, uNight), aBoneAndGrain.y / 255.0);
#ifdef LIVELY
    vFlash = aFlash;
    vShimmer = aMatrixAndShimmer.y;
#endif
#ifdef TEXTURED
    vUv = vec2(aUv.x, 1.0 - aUv.y);
#endif
#ifdef SIDED
    vOrigin = origin;
#endif
#endif
}
)glsl";

// Lights and fogs a surface. Normals come from screen derivatives of `vFromEye`, so faces look
// flat and meshes need no normals. Walls read the light map half a metre out, where the ground
// before them lies. Shadows fade out over the outer 0.025 of their map, beyond which all is
// sunlit. `Shoulder` leaves light up to 0.7 alone and bends 1.0 to 0.85, never reaching 1. Texels
// are divided by alpha before shading, with a floor against zero, and `color.a` multiplies it back
// at the end. With `uCover` 0 the output alpha and fog are both 0, so added light fades to nothing
// with distance.
const char* const ShaderSources::kSurfaceFragment = R"glsl(
in vec3 vFromEye;
in vec4 vColor;
flat in vec4 vGlowAndGrain;
#ifdef LIVELY
flat in vec4 vFlash;
flat in float vShimmer;
#endif
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef SIDED
flat in vec3 vOrigin;
#endif

uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform sampler2D uLightMap;
uniform sampler2D uGrain;
uniform vec4 uHole;   // centre relative to the eye, radius
uniform float uCover; // 1 hides what lies behind, 0 adds to it
uniform float uSide;  // 1 keeps the half beyond the origin, as the eye sees it; -1 the half before it

out vec4 oColor;

const float kKerbHeight = 0.3;

// Drops what stands in the cone from the eye to the hole, fading out through an ordered dither.
void CutHole(float height) {
    float reach = length(uHole.xyz);
    vec3 axis = uHole.xyz / reach;
    float along = dot(vFromEye, axis);
    float offAxis = length(vFromEye - axis * along) * reach / along;
    float inFront = dot(uHole.xz - vFromEye.xz, normalize(uHole.xz + vec2(0.0, 1e-4)));
    float open = smoothstep(uHole.w * 1.7, uHole.w * 1.25, offAxis) * smoothstep(0.0, 0.3, inFront);
    vec2 cell = floor(gl_FragCoord.xy);
    float dither = fract(cell.x * 0.5 + cell.y * 0.75) + 0.125 * mod(floor(cell.y * 0.5) + floor(cell.x * 0.5), 2.0);
    if (height > kKerbHeight && open > dither + 0.06) discard;
}

float SunVisibility(vec3 world, vec3 normal) {
#ifdef SHADOWS
    // Found for each pixel rather than passed down from the corners: software GL sets up each triangle's passed values
    // in one thread, and shades its pixels in many.
    vec3 at = (uWorldToShadow * vec4(world + normal * uShadowBias, 1.0)).xyz;
#ifdef SOFT_SHADOWS
    vec2 spread = vec2(1.3, 0.5) * uShadowTexel;
    float lit = 0.25 * (texture(uShadowMap, at + vec3(spread.x, spread.y, 0.0)) +
                        texture(uShadowMap, at - vec3(spread.x, spread.y, 0.0)) +
                        texture(uShadowMap, at + vec3(-spread.y, spread.x, 0.0)) +
                        texture(uShadowMap, at - vec3(-spread.y, spread.x, 0.0)));
#else
    float lit = texture(uShadowMap, at);
#endif
    vec2 fromMiddle = abs(at.xy - 0.5);
    float inside = clamp((0.5 - max(fromMiddle.x, fromMiddle.y)) * 40.0, 0.0, 1.0);
    return 1.0 - (1.0 - lit) * inside * uShadowStrength;
#else
    return 1.0;
#endif
}

// Broad drifts of tone, worn patches and flecks, fixed in the world.
vec3 Weather(vec3 color, vec3 world) {
    vec3 noise = texture(uGrain, (world.xz + world.y * vec2(0.83, 0.61)) * GRAIN_PER_METRE).rgb;
    float patches = clamp((noise.g - 0.56) * 40.0, 0.0, 1.0) - clamp((0.40 - noise.g) * 40.0, 0.0, 1.0);
    float flecks = clamp((noise.b - 0.72) * 12.0, 0.0, 1.0) - clamp((0.28 - noise.b) * 12.0, 0.0, 1.0);
    float tone = (noise.r - 0.5) * 0.30 + patches * 0.05 + flecks * 0.07;
    return color * (1.0 + tone * vGlowAndGrain.a * vec3(1.15, 1.0, 0.7));
}

// Rolls highlights off instead of clipping them, so that a lightning flash keeps its shapes.
vec3 Shoulder(vec3 light) {
    const float knee = 0.7;
    vec3 over = max(light - knee, 0.0);
    return min(light, knee) + (1.0 - knee) * over / (over + 1.0 - knee);
}

vec3 Shade(vec3 color, vec3 world) {
#ifdef FACING_UP
    // Known when the program is compiled, so that what follows from it is worked out there and not for each pixel.
    const vec3 normal = vec3(0.0, 1.0, 0.0);
#elif defined(UPRIGHT)
    // Level, which the compiler works out what follows from; only the way round is found for each pixel.
    vec2 level = normalize(cross(dFdy(vFromEye), dFdx(vFromEye)).xz);
    vec3 normal = vec3(level.x, 0.0, level.y);
#else
    vec3 normal = normalize(cross(dFdy(vFromEye), dFdx(vFromEye)));
#endif
#ifdef GRAINLESS
    vec3 albedo = color;
#else
    vec3 albedo = Weather(color, world);
#endif
    albedo *= albedo;

    vec4 lamps = texture(uLightMap, (world.xz + normal.xz * 0.5 - uLightMapMin) * uLightMapPerMetre);
    float up = max(normal.y, 0.0);
    float nearGround = clamp(1.0 - world.y, 0.0, 1.0);
    float occlusion = 1.0 - nearGround * nearGround * mix(0.35, lamps.a, up);

    vec3 ambient = mix(uEquator, normal.y > 0.0 ? uSky : uGround, abs(normal.y));
    float facing = max(dot(normal, uToSun), 0.0);
    vec3 skyLight = ambient + uSun * facing * SunVisibility(world, normal);
    // At night the light's own colour counts for more: blue under the moon, warm under a lamp.
    albedo = mix(albedo, vec3(dot(albedo, vec3(0.33, 0.5, 0.17))), 0.4 * uNight);
    vec3 lampLight = lamps.rgb * LIGHT_MAP_RANGE * clamp(1.7 - world.y * 0.45, 0.0, 1.0);
    return sqrt(Shoulder(albedo * (skyLight + lampLight) * occlusion + vGlowAndGrain.rgb));
}

void main() {
    vec3 world = vFromEye + uEye;
#ifdef SIDED
    if (dot(world.xz - vOrigin.xz, vOrigin.xz - uEye.xz) * uSide < 0.0) discard;
#endif
    vec4 color = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color *= vec4(texel.rgb / max(texel.a, 0.004), texel.a);
#endif
#ifndef UNLIT
    color.rgb = Shade(color.rgb, world);
#endif
#ifdef LIVELY
    float sweep = abs(fract((world.x + world.y + world.z) * 0.22 - uTime * 0.6) - 0.5);
    color.rgb += vec3(1.0, 0.85, 0.45) * vShimmer * (0.12 + 0.75 * smoothstep(0.14, 0.04, sweep));
    color.rgb = mix(color.rgb, vFlash.rgb, vFlash.a);
#endif
    oColor = vec4(mix(color.rgb, uFog * uCover, FogAt(vFromEye)), uCover) * color.a;
#ifdef HOLE
    CutHole(world.y);
#endif
}
)glsl";

// The depth buffer is filled without any help from here, so there is nothing to write. `Preamble`
// defines DEPTH_ONLY for this kind, which stops the vertex stage from passing values that nothing
// would read. HOLE has no effect here either: a mesh leaves its whole shape in the depth.
const char* const ShaderSources::kDepthFragment = "void main() {}";

// Takes sprite corners already placed in the world. Colour and shape are flat, taken from one
// vertex of each triangle, so all corners of a sprite should carry the same ones. The colour is
// premultiplied, which is why fog is scaled by its alpha: a glow of red 0.5 and alpha 0, half
// fogged, becomes red 0.25 and adds no fog of its own. The fragment stage tells shapes apart at
// the halves, so 2 falls between 1.5 and 2.5 and gives the puff; its corner coordinates run from
// -1 to 1, and the round shapes end at radius 1.
const char* const ShaderSources::kSpriteVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec3 aCornerAndShape;

out vec2 vCorner;
flat out vec4 vColor;
flat out float vShape;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vCorner = aCornerAndShape.xy;
    vShape = aCornerAndShape.z;
    vColor = vec4(mix(aColor.rgb, uFog * aColor.a, FogAt(aPosition - uEye)), aColor.a);
}
)glsl";

// The shapes are numbered as in `SpriteShape`.
const char* const ShaderSources::kSpriteFragment = R"glsl(
in vec2 vCorner;
flat in vec4 vColor;
flat in float vShape;

out vec4 oColor;

float Edge(float inside) { return clamp(inside / max(fwidth(inside), 1e-4), 0.0, 1.0); }

void main() {
    vec2 folded = abs(vCorner);
    float radius = length(vCorner);
    float falloff = max(1.0 - radius * radius, 0.0);
    float ahead = vCorner.y * 0.5 + 0.5;
    float across = max(1.0 - folded.x * folded.x / max(ahead * ahead, 1e-4), 0.0);

    float soft = falloff * falloff;
    float disc = Edge(1.0 - radius);
    float puff = Edge(0.866 - max(folded.y, dot(folded, vec2(0.866, 0.5))));
    float ring = disc * smoothstep(0.62, 0.92, radius);
    float star = Edge(1.0 - max(folded.x, folded.y) - 2.6 * min(folded.x, folded.y));
    float streak = Edge(min(ahead * 1.25, (1.0 - ahead) * 5.0) - folded.x) * min(ahead * 1.6, 1.0);
    float beam = across * (1.0 - ahead * ahead);

    float mask = vShape < 0.5 ? soft : vShape < 1.5 ? disc : vShape < 2.5 ? puff : vShape < 3.5 ? 1.0
               : vShape < 4.5 ? ring : vShape < 5.5 ? star : vShape < 6.5 ? streak : beam;
    oColor = vColor * mask;
}
)glsl";

const char* const ShaderSources::kListVertex = R"glsl(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform float uFlipped;

out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = vec2(aUv.x, mix(aUv.y, 1.0 - aUv.y, uFlipped));
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
)glsl";

// Both factors have to be premultiplied for the product to be so: 0.5 in all channels times a
// texel of red 0.4 and alpha 0.4 gives red 0.2 and alpha 0.2. No light or fog is applied, so
// colours come out as authored.
const char* const ShaderSources::kListFragment = R"glsl(
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;

out vec4 oColor;

void main() { oColor = vColor * texture(uTexture, vUv); }
)glsl";

// Covers the whole viewport without any vertex buffer: the corner is picked by `gl_VertexID`, so
// the draw must be of triangles, with six vertices counted from 0. Corner (1, 0) becomes (1, -1)
// in clip space, the lower right. Since v is 0 at the bottom, a texture stored bottom row first
// comes out upright. The depth lies halfway, so a depth test left on could hide the picture.
const char* const ShaderSources::kStretchVertex = R"glsl(
out vec2 vUv;

void main() {
    const vec2 corners[6] = vec2[6](vec2(0.0, 0.0), vec2(1.0, 0.0), vec2(1.0, 1.0),
                                    vec2(0.0, 0.0), vec2(1.0, 1.0), vec2(0.0, 1.0));
    vUv = corners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)glsl";

// Passes the texel on whole, alpha included, so the blend state decides whether it replaces or
// covers what is there. Any smoothing while stretching comes from the sampling set on the bound
// texture.
const char* const ShaderSources::kStretchFragment = R"glsl(
in vec2 vUv;

uniform sampler2D uTexture;

out vec4 oColor;

void main() { oColor = texture(uTexture, vUv); }
)glsl";
