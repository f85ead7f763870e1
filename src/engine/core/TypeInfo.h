#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

class EngineObject;
struct TypeInfo;

enum class TypeKind {
    Bool,
    Integer,
    Real,
    Text,
    Enum,
    /// A plain class or struct.
    Record,
    /// A class derived from `EngineObject`.
    Object,
    /// `Ref<T>`.
    Reference,
    /// `std::vector<T>`.
    List,
    /// `std::array<T, N>`: a list that cannot be resized.
    Array,
    /// `std::optional<T>` or `std::shared_ptr<T>`: a list of at most one.
    Nullable,
};

/// Fetched on first use, so that types may refer to one another.
using LazyType = const TypeInfo& (*)();

struct FieldInfo {
    std::string_view name;
    LazyType type;
    /// From the start of the declaring class.
    ptrdiff_t offset;
    /// Loaded from content, copied with its object and saved. Other fields are only there to be inspected.
    bool isSerialized;
};

/// A value reached through accessors. The instance is of the declaring class, the value of `type`.
struct PropertyInfo {
    std::string_view name;
    LazyType type;
    std::function<void(void* instance, void* result)> get;
    /// Empty for a read-only property.
    std::function<void(void* instance, void* value)> set;
};

/// A method that content may call by name.
struct MethodInfo {
    std::string_view name;
    /// Null when the method takes nothing. A pointer parameter shows as its `Ref`.
    LazyType argument;
    std::function<void(void* instance, void* argument)> call;
};

/// A class-wide function that takes nothing and gives a value of `result`.
struct FunctionInfo {
    std::string_view name;
    LazyType result;
    std::function<void(void* result)> call;
};

struct Enumerator {
    std::string_view name;
    int64_t value;
};

/// What the engine knows of a C++ type at run time. There is one for each type, so addresses compare.
/// `ValueView` is the convenient way to use the operations.
struct TypeInfo {
    TypeKind kind = TypeKind::Record;
    /// "Outer.Inner", and "Inner".
    std::string fullName;
    std::string name;

    const TypeInfo* base = nullptr;
    /// What a list holds or a reference names.
    LazyType element = nullptr;

    /// The members that this class itself declares, in order.
    std::vector<FieldInfo> fields;
    std::vector<PropertyInfo> properties;
    std::vector<MethodInfo> methods;
    std::vector<FunctionInfo> functions;
    std::vector<Enumerator> enumerators;

    /// Each operation is null where the type does not have it.
    std::shared_ptr<void> (*newValue)() = nullptr;
    std::unique_ptr<EngineObject> (*newObject)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    /// The object as this class or interface; null when it is none.
    void* (*fromObject)(EngineObject* object) = nullptr;
    EngineObject* (*toObject)(void* value) = nullptr;
    bool (*setObject)(void* reference, EngineObject* target) = nullptr;
    int64_t (*getInteger)(const void* value) = nullptr;
    bool (*setInteger)(void* value, int64_t number) = nullptr;
    double (*getReal)(const void* value) = nullptr;
    void (*setReal)(void* value, double number) = nullptr;
    size_t (*size)(const void* list) = nullptr;
    void (*resize)(void* list, size_t size) = nullptr;
    void* (*at)(void* list, size_t index) = nullptr;
    /// A short form in content. False leaves the JSON to the usual rules.
    std::function<bool(void* value, const Json& json)> read;

    /// True for `other` itself and for classes derived from it.
    bool IsA(const TypeInfo& other) const;

    /// Empty for a value that has no name.
    std::string_view EnumeratorName(int64_t value) const;
    std::optional<int64_t> EnumeratorValue(std::string_view enumeratorName) const;
};
