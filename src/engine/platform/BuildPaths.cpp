/*
 * Hands out paths and a version that are fixed when the program is compiled, through macros.
 */
#include "engine/platform/BuildPaths.h"

namespace BuildPaths {

std::filesystem::path Source() { return TOLVEN_SOURCE_DIR; }

std::filesystem::path Content() { return Source() / "content"; }

std::filesystem::path GeneratedContent() { return TOLVEN_GENERATED_CONTENT_DIR; }

std::string_view Version() { return TOLVEN_VERSION; }

}  // namespace BuildPaths
