/*
 * Keeps one process-wide table of type descriptions and finds them by C++ type or by readable
 * name. `Add` creates an entry, derives its names from the demangled C++ name and enters it in the
 * indexes, which both `Find` overloads then read. The explicit instantiations at the end emit
 * `TypeOf` for a few common value types here.
 */
#include "engine/core/Types.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Text.h"

namespace {

struct Registry {
    // A deque does not move its elements when it grows at the end, so the pointers in the three
    // indexes stay valid.
    std::deque<TypeInfo> types;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::vector<const TypeInfo*> objectTypes;
};

Registry& TheRegistry() {
    // Never deleted, so destructors that run at program exit can still use the descriptions.
    static auto* registry = new Registry;
    return *registry;
}

std::string Demangle(const std::type_info& type) {
    // `__cxa_demangle` allocates with malloc, hence `free`. On failure it gives null and the
    // mangled name is used.
    const std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return text ? text.get() : type.name();
}

/// "std::vector<int, std::allocator<int> >" reads "vector<int>".
std::string WithoutAllocators(std::string name) {
    for (size_t start; (start = name.find(", std::allocator<")) != name.npos;) {
        size_t end = name.find('<', start) + 1;
        // Counts brackets to find the end of a nested argument: the '<' already passed is depth 1,
        // and the '>' that brings it to 0 is the last character erased.
        for (int depth = 1; depth > 0 && end < name.size(); ++end) depth += (name[end] == '<') - (name[end] == '>');
        name.erase(start, end - start);
    }
    return Text::Replace(name, " >", ">");
}

std::string ReadableName(const std::type_info& type) {
    // The string must be replaced first, while its own allocator argument is still there to match.
    std::string name = Text::Replace(Demangle(type), Demangle(typeid(std::string)), "string");
    name = WithoutAllocators(std::move(name));
    for (std::string_view noise : {"(anonymous namespace)::", "std::"}) name = Text::Replace(name, noise, "");
    return Text::Replace(name, "::", ".");
}

std::string ShortName(const std::string& fullName) {
    // The search starts at the first '<', so dots inside template arguments do not count:
    // "A.Box<B.C>" gives "Box<B.C>".
    const size_t dot = fullName.rfind('.', fullName.find('<'));
    return dot == fullName.npos ? fullName : fullName.substr(dot + 1);
}

}  // namespace

TypeInfo& TypeDetail::Add(const std::type_info& type, TypeKind kind) {
    Registry& registry = TheRegistry();
    TypeInfo& info = registry.types.emplace_back();
    info.kind = kind;
    info.fullName = ReadableName(type);
    info.name = ShortName(info.fullName);
    registry.byType[type] = &info;
    registry.byName[info.fullName] = &info;
    if (kind != TypeKind::Object) return info;
    // The first class to arrive keeps a shared short name, whereas a full name replaces whatever
    // stood under it.
    registry.byName.try_emplace(info.name, &info);
    registry.objectTypes.push_back(&info);
    return info;
}

namespace Types {

const TypeInfo* Find(std::string_view name) {
    const auto found = TheRegistry().byName.find(name);
    return found == TheRegistry().byName.end() ? nullptr : found->second;
}

const TypeInfo* Find(const std::type_info& type) {
    const auto found = TheRegistry().byType.find(type);
    return found == TheRegistry().byType.end() ? nullptr : found->second;
}

const std::vector<const TypeInfo*>& AllObjectTypes() { return TheRegistry().objectTypes; }

}  // namespace Types

template const TypeInfo& TypeOf<bool>();
template const TypeInfo& TypeOf<int>();
template const TypeInfo& TypeOf<float>();
template const TypeInfo& TypeOf<std::string>();
template const TypeInfo& TypeOf<std::vector<std::string>>();
