#pragma once

#include <vector>

#include "engine/core/ValueView.h"

/// Copies of serialised state, to a depth: a record uses up two levels and a sequence one, and whatever lies deeper
/// comes out as its default. A negative depth raises ArgumentError.
namespace Extensions {

/// Those of the base-most class first.
std::vector<const FieldInfo*> GetSerializedFields(const TypeInfo& classType);
void _GetSerializedFields(const TypeInfo& classType, std::vector<const FieldInfo*>& serializedFieldsOut);

/// Numbers, text, enumerations and engine objects, which are shared and never cloned.
bool _IsSimpleSerializableType(const TypeInfo& type);

ValueView CloneSerializedValue(const ValueView& value, int maxDepth);
/// Between different types, copies the fields that agree in name and type. False for a null object or a depth of 0.
bool CopySerializedFields(const ValueView& destObj, const ValueView& srcObj, int maxDepth);

}  // namespace Extensions
