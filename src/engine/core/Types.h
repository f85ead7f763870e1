#pragma once

#include "engine/core/TypeBuilder.h"

/// The type registry. A type enters it when `TypeOf` first sees it; `Register` does so for those that content names.
namespace Types {

template <class... Ts>
void Register() {
    (TypeOf<Ts>(), ...);
}

/// A class by its full or its short name; null when there is none.
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& type);

/// Every class derived from `EngineObject` that is known so far, in order of arrival.
const std::vector<const TypeInfo*>& AllObjectTypes();

}  // namespace Types

/// The enumerator's name, or its number when it has none.
template <class E>
std::string EnumName(E value) {
    const std::string_view name = TypeOf<E>().EnumeratorName(static_cast<int64_t>(value));
    return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

/// The enumerator's name as the registry holds it, empty when it has none: it makes no string, for a line logged in a
/// frame.
template <class E>
std::string_view EnumNameView(E value) {
    return TypeOf<E>().EnumeratorName(static_cast<int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int64_t> value = TypeOf<E>().EnumeratorValue(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

struct Bounds;
struct Color;
struct Curve;
struct CurveKey;
struct Quaternion;
struct Rect;
struct Vector2;
struct Vector3;
struct Vector4;
void Describe(TypeBuilder<Bounds>& type);
void Describe(TypeBuilder<Color>& type);
void Describe(TypeBuilder<Curve>& type);
void Describe(TypeBuilder<CurveKey>& type);
void Describe(TypeBuilder<Quaternion>& type);
void Describe(TypeBuilder<Rect>& type);
void Describe(TypeBuilder<Vector2>& type);
void Describe(TypeBuilder<Vector3>& type);
void Describe(TypeBuilder<Vector4>& type);

#include "engine/core/TypeOf.h"
