#pragma once

#include <array>
#include <bit>
#include <initializer_list>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

template <class T>
const TypeInfo& TypeOf();

/// Handed to `static void Describe(TypeBuilder<T>&)`, where a class lists its members once. Define it in the source
/// file: the classes that its references name must be complete there. A class with no `Describe` of its own takes its
/// base's; one with its own names any base that has fields or methods with `Base<B>()`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    template <class B>
    TypeBuilder& Base() {
        _info.base = &TypeOf<B>();
        _info.toBase = [](void* instance) -> void* { return static_cast<B*>(static_cast<T*>(instance)); };
        return *this;
    }

    /// A field that is loaded from content, copied with its object and saved.
    template <class F, class Owner>
    TypeBuilder& Field(std::string_view name, F Owner::*member) {
        _info.fields.push_back({name, &TypeOf<F>, OffsetOf<F>(member), true});
        return *this;
    }

    /// Run-time state: seen by reflection and the object browser, but neither loaded nor copied.
    template <class F, class Owner>
    TypeBuilder& State(std::string_view name, F Owner::*member) {
        _info.fields.push_back({name, &TypeOf<F>, OffsetOf<F>(member), false});
        return *this;
    }

    /// A value behind a getter and a setter (methods, or callables that take the instance first). Content and clips may
    /// set it; it is not copied.
    template <class Get, class Set = std::nullptr_t>
    TypeBuilder& Property(std::string_view name, Get get, Set set = nullptr) {
        using V = Stored<std::invoke_result_t<Get, T&>>;
        PropertyInfo& property = _info.properties.emplace_back(PropertyInfo{name, &TypeOf<V>, {}, {}});
        property.get = [get](void* self, void* out) {
            *static_cast<V*>(out) = std::invoke(get, *static_cast<T*>(self));
        };
        if constexpr (!std::is_null_pointer_v<Set>) {
            property.set = [set](void* self, void* in) {
                std::invoke(set, *static_cast<T*>(self), *static_cast<V*>(in));
            };
        }
        return *this;
    }

    /// A method that bound events, animation events and timed calls may name.
    template <class R, class Owner>
    TypeBuilder& Method(std::string_view name, R (Owner::*method)()) {
        _info.methods.push_back({name, nullptr, [method](void* self, void*) { (static_cast<T*>(self)->*method)(); }});
        return *this;
    }

    template <class R, class Owner, class A>
    TypeBuilder& Method(std::string_view name, R (Owner::*method)(A)) {
        _info.methods.push_back({name, &TypeOf<Stored<A>>, [method](void* self, void* argument) {
                                     (static_cast<T*>(self)->*method)(*static_cast<Stored<A>*>(argument));
                                 }});
        return *this;
    }

    /// A class-wide function that tools may call by name.
    template <class R>
    TypeBuilder& Function(std::string_view name, R (*function)()) {
        _info.functions.push_back({name, &TypeOf<R>, [function](void* out) { *static_cast<R*>(out) = function(); }});
        return *this;
    }

    /// Gives the type a short form in content. `read` answers false to leave the JSON to the usual rules, and throws
    /// `ContentError` for a mistake. A record with no described fields is copied by assignment.
    TypeBuilder& Reads(bool (*read)(T&, const Json&)) {
        _info.read = [read](void* value, const Json& json) { return read(*static_cast<T*>(value), json); };
        return *this;
    }

private:
    template <class V, class Plain = std::remove_cvref_t<V>>
    using Stored = std::conditional_t<std::is_pointer_v<Plain>, Ref<std::remove_pointer_t<Plain>>,
                                      std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>>;

    /// The Itanium ABI, which every Linux and Android compiler follows, stores a data-member pointer as its offset.
    template <class F>
    static ptrdiff_t OffsetOf(F T::*member) {
        return std::bit_cast<ptrdiff_t>(member);
    }

    TypeInfo& _info;
};

/// Handed to `void Describe(EnumBuilder<E>&)`, declared in the enumeration's own header (as a friend, when it is
/// nested).
template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(TypeInfo& info) : _info(info) {}

    EnumBuilder& Value(std::string_view name, E value) {
        _info.enumerators.push_back({name, static_cast<int64_t>(value)});
        return *this;
    }

    /// Names consecutive values.
    EnumBuilder& Values(std::initializer_list<std::string_view> names, int64_t first = 0) {
        for (std::string_view name : names) _info.enumerators.push_back({name, first++});
        return *this;
    }

private:
    TypeInfo& _info;
};
