#pragma once

/// GLSL without its version line, which `Programs` adds together with a define for each feature.
namespace ShaderSources {

extern const char* const kCommon;
extern const char* const kSurfaceVertex;
extern const char* const kSurfaceFragment;
extern const char* const kDepthFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;
extern const char* const kListVertex;
extern const char* const kListFragment;
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

}  // namespace ShaderSources
