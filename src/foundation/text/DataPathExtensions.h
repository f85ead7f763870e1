#pragma once

#include "engine/core/ValueView.h"
#include "foundation/text/DataPath.h"

/// Follows member paths over described types and values. A path that cannot be followed gives null or changes nothing;
/// an index outside its sequence raises IndexError, as does asking for the last element of an empty path.
namespace KorviEngine::DataPathExtensions {

const std::string& GetLastElement(const IDataPathReadOnly& path);
std::optional<int> GetLastIndex(const IDataPathReadOnly& path);

const TypeInfo* GetType(const IDataPathReadOnly& path, const TypeInfo& rootType);
ValueView GetValue(const IDataPathReadOnly& path, const ValueView& rootObject);
void SetValue(const IDataPathReadOnly& path, const ValueView& rootObject, const ValueView& newValue);

}  // namespace KorviEngine::DataPathExtensions
