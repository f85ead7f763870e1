#pragma once

#include "foundation/text/JsonReader.h"

/// Builds a JsonData tree that holds no nulls: a null member becomes the text "Null", and a null element is dropped.
namespace JsonMapperLite {

/// Logs every token.
inline bool DO_DEBUG = false;

/// The last of the document's objects or arrays. Null when no object in it has a member, or, with an error logged,
/// when a plain value stands at its top.
JsonNode ToObject(JsonReader& reader);

}  // namespace JsonMapperLite
