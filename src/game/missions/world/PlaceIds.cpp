/*
 * Formats positions as save names through one shared helper; a changed format would no longer
 * match entries already saved.
 */
#include "game/missions/world/PlaceIds.h"

#include <fmt/format.h>

#include "engine/math/Math.h"
#include "engine/scene/Scenes.h"

namespace {

std::string Coordinates(Vector3 position, std::string_view separator) {
    // The separator is argument 0, so it can appear twice. Truncation goes towards zero: -0.9 and
    // 0.9 both give 0.
    return fmt::format("{1}{0}{2}{0}{3}", separator, Math::TruncateToInt(position.x), Math::TruncateToInt(position.y),
                       Math::TruncateToInt(position.z));
}

}  // namespace

std::string PlaceIds::InteractableId(Vector3 position) { return Coordinates(position, ""); }

std::string PlaceIds::Cell(Vector3 position) { return Coordinates(position, "_"); }

std::string PlaceIds::SaveKey(std::string_view prefix, Vector3 position) {
    return fmt::format("{}{}_{}", prefix, Scenes::Active().Name(), Cell(position));
}
