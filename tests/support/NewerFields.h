#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

/// Records as a newer version of the game could write them, with fields that this one does not know.
namespace NewerFields {

/// The record with a field of a newer version at its start, and behind the first field of each object inside it.
Json AddTo(const Json& record);

/// Where such fields are, each as its object's path and the field before it: "/_inventory after _slots".
std::vector<std::string> Find(const Json& record);

}  // namespace NewerFields
