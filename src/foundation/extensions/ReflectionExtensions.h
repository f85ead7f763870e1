#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ValueView.h"

/// Members by name and elements by index, through the type registry. An empty view is null. References, optionals and
/// shared pointers are seen through: what is read is their target, or null, and what is written replaces it.
namespace Extensions {

const TypeInfo& TargetType(const TypeInfo& type);
ValueView TargetOf(const ValueView& value);

/// Null stores the type's default. Raises ArgumentError for a value that `slot` cannot hold.
void Store(const ValueView& slot, const ValueView& value);

/// A type that is neither an array nor a list gives 0, null or the target, and nothing changes.
bool IsArrayOrList(const TypeInfo& targetType);
bool IsArrayOrList(const ValueView& target);
const TypeInfo* GetArrayOrListElementType(const TypeInfo& arrayListType);
int GetArrayOrListSize(const TypeInfo& targetType, const ValueView& target);
int GetArrayOrListSize(const ValueView& target);
ValueView GetArrayOrListElement(const TypeInfo& targetType, const ValueView& target, int index);
ValueView GetArrayOrListElement(const ValueView& target, int index);
void SetArrayOrListElement(const TypeInfo& targetType, const ValueView& target, int index, const ValueView& value);
void SetArrayOrListElement(const ValueView& target, int index, const ValueView& value);

/// The sequence to use from now on: a new one for a null target. An array's length is part of its type, so any other
/// size raises ArgumentError.
ValueView SetArrayOrListSize(const TypeInfo& targetType, const ValueView& target, int size);
ValueView SetArrayOrListSize(const ValueView& target, int size);

/// Serialised fields and properties count as public, run-time state as non-public.
enum BindingFlags {
    DeclaredOnly = 2,
    Instance = 4,
    Public = 16,
    NonPublic = 32,
    AnyInstanceMember = Instance | Public | NonPublic
};

/// The base-most declaration wins, and a field wins over a property.
const FieldInfo* GetFieldInfo(const TypeInfo& classType, std::string_view fieldName,
                              int bindingFlags = AnyInstanceMember);
const PropertyInfo* GetPropertyInfo(const TypeInfo& classType, std::string_view propertyName,
                                    int bindingFlags = AnyInstanceMember);

using FieldMatch = std::function<bool(const FieldInfo&)>;
using PropertyMatch = std::function<bool(const PropertyInfo&)>;
bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const FieldMatch& isMatchField,
                        const PropertyMatch& isMatchProperty);
bool HasFieldOrProperty(const ValueView& target, std::string_view name, const FieldMatch& isMatchField,
                        const PropertyMatch& isMatchProperty);
/// With a `type`, the member must be declared as exactly that.
bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const TypeInfo* type = nullptr);
bool HasFieldOrProperty(const ValueView& target, std::string_view name, const TypeInfo* type = nullptr);

const TypeInfo* GetFieldOrPropertyType(const TypeInfo& targetType, std::string_view name,
                                       bool logErrorIfNotFound = true);
const TypeInfo* GetFieldOrPropertyType(const ValueView& target, std::string_view name, bool logErrorIfNotFound = true);
ValueView GetFieldOrProperty(const ValueView& target, std::string_view name, bool logErrorIfNotFound = true);
void SetFieldOrProperty(const ValueView& target, std::string_view name, const ValueView& value,
                        bool logErrorIfNotFound = true);

/// Hands `value` to `setMember`, but for a sequence: an array member is handed a copy, and a list member is refilled
/// in place.
void SetMember(const TypeInfo& memberType, const ValueView& memberCurr,
               const std::function<void(const ValueView&)>& setMember, const ValueView& value,
               const std::function<void(std::string_view message)>& onError = {});

}  // namespace Extensions
