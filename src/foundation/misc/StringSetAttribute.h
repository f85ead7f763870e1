#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct FunctionInfo;
struct TypeInfo;

namespace KorviEngine {

/// Tells designer tools which texts a field may hold: those that a described class-wide function gives.
class StringSetAttribute {
public:
    using StringSet = std::vector<std::string>;

    /// Raises ArgumentError unless the class, or a base of it, describes a valid function of that name.
    StringSetAttribute(const TypeInfo& getStringSetMethodClass, std::string_view getStringSetMethodName);

    /// A valid one gives a StringSet, or an optional one.
    static bool IsValidGetStringSetMethod(const FunctionInfo* method);

    /// Calls the function anew each time.
    std::optional<StringSet> _pStringSet() const;

private:
    const FunctionInfo* _getStringSetMethodInfo;
};

}  // namespace KorviEngine
