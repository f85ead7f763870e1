/*
 * Finds a class's described function by name once, in the constructor, and calls it for each
 * request for the set. Validity is settled at construction, so _pStringSet can rely on a non-null
 * function with one of two result types.
 */
#include "foundation/misc/StringSetAttribute.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Errors.h"
#include "engine/core/Types.h"

namespace KorviEngine {
namespace {

constexpr std::string_view LOG_TAG = "[StringSetAttribute] ";

const FunctionInfo* FindFunction(const TypeInfo& type, std::string_view name) {
    // The nearest class wins: an own function of that name hides a base's, even if its result type
    // is unsuitable.
    const auto own = std::ranges::find(type.functions, name, &FunctionInfo::name);
    if (own != type.functions.end()) return &*own;
    return type.base ? FindFunction(*type.base, name) : nullptr;
}

template <class T>
bool Gives(const FunctionInfo& function) {
    return &function.result() == &TypeOf<T>();
}

}  // namespace

StringSetAttribute::StringSetAttribute(const TypeInfo& getStringSetMethodClass, std::string_view getStringSetMethodName)
    : _getStringSetMethodInfo(FindFunction(getStringSetMethodClass, getStringSetMethodName)) {
    if (IsValidGetStringSetMethod(_getStringSetMethodInfo)) return;
    throw ArgumentError(fmt::format("{}Invalid getStringSetMethod '{}' in type '{}'", LOG_TAG, getStringSetMethodName,
                                    getStringSetMethodClass.fullName));
}

bool StringSetAttribute::IsValidGetStringSetMethod(const FunctionInfo* method) {
    return method && (Gives<StringSet>(*method) || Gives<std::optional<StringSet>>(*method));
}

std::optional<StringSetAttribute::StringSet> StringSetAttribute::_pStringSet() const {
    std::optional<StringSet> set;
    if (Gives<StringSet>(*_getStringSetMethodInfo)) {
        // The function writes into storage of its exact result type, so a plain set needs an
        // engaged optional to fill, while an optional one may leave it empty.
        _getStringSetMethodInfo->call(&set.emplace());
    } else {
        _getStringSetMethodInfo->call(&set);
    }
    return set;
}

}  // namespace KorviEngine
