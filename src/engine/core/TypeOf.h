/*
 * Builds the run-time description of a C++ type on the first call of TypeOf for it. KindOf picks
 * the kind, Add makes the entry, and Fill installs the operations that suit the kind; for classes
 * it also runs their Describe. The operations take void pointers and cast them unchecked, so
 * callers must pass an instance of exactly the described type. Elements are stored as TypeOf
 * functions and described when first asked for, whereas a base is described at once.
 */
#pragma once

// How a `TypeInfo` is filled from a C++ type. Include "engine/core/Types.h" instead of this file.

#include "engine/core/TypeBuilder.h"

// Declarations are enough: std::is_base_of needs only the derived class to be complete.
class Asset;
class Component;

namespace TypeDetail {

/// A new registry entry, named after the type.
TypeInfo& Add(const std::type_info& type, TypeKind kind);

// The fallback for KindOf: a class template matched by none of the specialisations below is a
// plain record.
template <class T>
constexpr TypeKind kShape = TypeKind::Record;
template <class T>
constexpr TypeKind kShape<Ref<T>> = TypeKind::Reference;
template <class T>
constexpr TypeKind kShape<std::vector<T>> = TypeKind::List;
template <class T, size_t N>
constexpr TypeKind kShape<std::array<T, N>> = TypeKind::Array;
template <class T>
constexpr TypeKind kShape<std::optional<T>> = TypeKind::Nullable;
template <class T>
constexpr TypeKind kShape<std::shared_ptr<T>> = TypeKind::Nullable;

template <class T>
constexpr TypeKind KindOf() {
    // Has to precede the integer test, because bool is an integral type too.
    if (std::is_same_v<T, bool>) return TypeKind::Bool;
    if (std::is_integral_v<T>) return TypeKind::Integer;
    if (std::is_floating_point_v<T>) return TypeKind::Real;
    if (std::is_enum_v<T>) return TypeKind::Enum;
    if (std::is_same_v<T, std::string>) return TypeKind::Text;
    return std::is_base_of_v<EngineObject, T> ? TypeKind::Object : kShape<T>;
}

template <class T>
void FillInteger(TypeInfo& info) {
    info.getInteger = [](const void* value) { return static_cast<int64_t>(*static_cast<const T*>(value)); };
    info.setInteger = [](void* value, int64_t number) {
        // The round trip shows whether T can hold the number: 300 in a uint8_t comes back as 44
        // and is refused, with the old value left in place. A bool takes only 0 and 1.
        if (static_cast<int64_t>(static_cast<T>(number)) != number) return false;
        *static_cast<T*>(value) = static_cast<T>(number);
        return true;
    };
    if constexpr (std::is_enum_v<T>) {
        EnumBuilder<T> builder(info);
        // Found through the enumeration's own namespace or a friend declaration. An enumeration
        // without one still works as a number but has no names.
        if constexpr (requires { Describe(builder); }) Describe(builder);
    }
}

template <class T>
void FillReal(TypeInfo& info) {
    info.getReal = [](const void* value) { return static_cast<double>(*static_cast<const T*>(value)); };
    info.setReal = [](void* value, double number) { *static_cast<T*>(value) = static_cast<T>(number); };
}

// The second parameter is there only so that T can be deduced from Ref<T>; callers pass null.
template <class T>
void FillReference(TypeInfo& info, Ref<T>*) {
    using Plain = std::remove_const_t<T>;
    info.element = &TypeOf<Plain>;
    // Uses the handle because T may be an interface, which has no static conversion to
    // EngineObject.
    info.toObject = [](void* ref) { return EngineObject::Resolve(static_cast<Ref<T>*>(ref)->Handle()); };
    info.setObject = [](void* ref, EngineObject* target) {
        T* typed = dynamic_cast<T*>(target);
        // Null clears the reference. An object of the wrong class changes nothing, and the answer
        // is false.
        if (typed || !target) *static_cast<Ref<T>*>(ref) = typed;
        return typed || !target;
    };
}

template <class T>
void FillList(TypeInfo& info) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "its elements have no address");
    info.element = &TypeOf<typename T::value_type>;
    info.size = [](const void* list) { return static_cast<const T*>(list)->size(); };
    // The index must be below size(). For a vector, the address holds only until a resize moves
    // the elements.
    info.at = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; };
    // An array leaves `resize` null, which is how callers can tell that its length is fixed.
    if constexpr (kShape<T> == TypeKind::List) {
        info.resize = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); };
    }
}

template <class T>
void FillNullable(TypeInfo& info) {
    using Element = std::remove_reference_t<decltype(*std::declval<T&>())>;
    info.element = &TypeOf<Element>;
    info.size = [](const void* holder) -> size_t { return *static_cast<const T*>(holder) ? 1 : 0; };
    // Call only when size() gives 1; the index is ignored.
    info.at = [](void* holder, size_t) -> void* { return &**static_cast<T*>(holder); };
    info.resize = [](void* address, size_t size) {
        T& holder = *static_cast<T*>(address);
        // Size 0 empties the holder. Other sizes ensure one value and keep one that is already
        // there, so resizing to 1 twice does not reset it.
        if (size == 0) return holder.reset();
        if (holder) return;
        // Only std::optional has has_value, which tells it from std::shared_ptr.
        if constexpr (requires { holder.has_value(); }) {
            holder.emplace();
        } else {
            holder = std::make_shared<Element>();
        }
    };
}

// Never called, only used in decltype: it deduces which class's builder a Describe function takes.
template <class Described>
Described* DescribedBy(void (*)(TypeBuilder<Described>&));

template <class T>
void FillMembers(TypeInfo& info) {
    TypeBuilder<T> builder(info);
    // True only when Describe accepts a builder of T itself. A Describe inherited from a base
    // takes that base's builder, so it falls to the next branch, which records the base and adds
    // no members.
    if constexpr (requires { T::Describe(builder); }) {
        // The default base is set before Describe runs, so that a nearer base named there with
        // Base<B>() overwrites it.
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>)
            builder.template Base<Component>();
        if constexpr (std::is_base_of_v<Asset, T> && !std::is_same_v<Asset, T>) builder.template Base<Asset>();
        T::Describe(builder);
    } else if constexpr (requires { DescribedBy(&T::Describe); }) {
        builder.template Base<std::remove_pointer_t<decltype(DescribedBy(&T::Describe))>>();
    } else if constexpr (requires { Describe(builder); }) {
        Describe(builder);
    }
}

template <class T>
void FillClass(TypeInfo& info) {
    if constexpr (std::is_polymorphic_v<T>) {
        // Interfaces outside the EngineObject hierarchy get this as well; dynamic_cast crosses
        // over to them from the object that implements them.
        info.fromObject = [](EngineObject* object) -> void* { return dynamic_cast<T*>(object); };
    }
    if constexpr (std::is_base_of_v<EngineObject, T>) {
        info.toObject = [](void* instance) -> EngineObject* { return static_cast<T*>(instance); };
        // Abstract classes fail this test too, so `newObject` stays null for them.
        if constexpr (std::is_default_constructible_v<T>) {
            info.newObject = [] { return std::unique_ptr<EngineObject>(new T()); };
        }
    }
    FillMembers<T>(info);
}

template <class T>
void Fill(TypeInfo& info) {
    constexpr TypeKind kind = KindOf<T>();
    // Engine objects are left out here and below: they are created through `newObject` and get no
    // `assign`.
    if constexpr (kind != TypeKind::Object && std::is_default_constructible_v<T>) {
        info.newValue = [] {
            return std::shared_ptr<void>(
                new T(), +[](void* value) { delete static_cast<T*>(value); });
        };
    }
    if constexpr (kind != TypeKind::Object && !std::is_abstract_v<T> && std::is_copy_assignable_v<T>) {
        info.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    }
    // With `if constexpr`, fillers for other kinds are never instantiated, so they may use members
    // that this T lacks. Text needs none beyond the two operations above.
    if constexpr (kind == TypeKind::Bool || kind == TypeKind::Integer || kind == TypeKind::Enum) FillInteger<T>(info);
    if constexpr (kind == TypeKind::Real) FillReal<T>(info);
    if constexpr (kind == TypeKind::Reference) FillReference(info, static_cast<T*>(nullptr));
    if constexpr (kind == TypeKind::List || kind == TypeKind::Array) FillList<T>(info);
    if constexpr (kind == TypeKind::Nullable) FillNullable<T>(info);
    if constexpr (kind == TypeKind::Record || kind == TypeKind::Object) FillClass<T>(info);
}

}  // namespace TypeDetail

/// The description of a number, text, enumeration, record, engine object, `Ref`, vector, array, optional or shared
/// pointer.
template <class T>
const TypeInfo& TypeOf() {
    static TypeInfo* info = nullptr;
    if (!info) {
        // Stored before Fill runs, so that a type reached again while it is being described gets
        // this entry, still partly filled, and does not recurse. Filling it inside the static's
        // own initialiser would make such re-entry undefined.
        info = &TypeDetail::Add(typeid(T), TypeDetail::KindOf<T>());
        TypeDetail::Fill<T>(*info);
    }
    return *info;
}

// The common field types are compiled once.
extern template const TypeInfo& TypeOf<bool>();
// A type added to this list also needs an explicit instantiation in one source file, or its uses
// will not link.
extern template const TypeInfo& TypeOf<int>();
extern template const TypeInfo& TypeOf<float>();
extern template const TypeInfo& TypeOf<std::string>();
extern template const TypeInfo& TypeOf<std::vector<std::string>>();
extern template const TypeInfo& TypeOf<Color>();
extern template const TypeInfo& TypeOf<Vector2>();
extern template const TypeInfo& TypeOf<Vector3>();
