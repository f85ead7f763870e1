/*
 * Looks up a field of an object by name and throws, naming the class, if it is absent or not of
 * exactly the requested type.
 */
#include "main/check/Fields.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"

ValueView Fields::Find(const EngineObject& owner, std::string_view name, const TypeInfo* type) {
    const ValueView whole = ValueView::Of(owner);
    ValueView field = whole.Field(name);
    if (field && (!type || type == &field.Type())) return field;
    throw InvalidOperationError(fmt::format("{} has no field {} of the expected type", whole.Type().name, name));
}
