/*
 * Describes the math types field by field to the type system, and adds readers for shorter JSON
 * forms of colours and rotations. Each quoted field name is separate from the member pointer
 * beside it, so renaming a member alone leaves the described name as it was. A reader returns true
 * once it has set the value, and false, with the value untouched, for JSON of a shape it does not
 * take.
 */
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Types.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace {

bool ReadColorText(Color& color, const Json& json) {
    if (!json.is_string()) return false;
    const std::optional<Color> parsed = Color::Parse(json.get_ref<const std::string&>());
    if (!parsed) throw ContentError(json.dump() + " is no colour");
    color = *parsed;
    return true;
}

bool ReadEulerAngles(Quaternion& rotation, const Json& json) {
    // A single number fills only the middle angle: 90 becomes Euler(0, 90, 0).
    if (json.is_number()) {
        rotation = Quaternion::Euler(0, json.get<float>(), 0);
        return true;
    }
    // A list of four is refused here, not taken as x, y, z and w. In a list of three, an element
    // that is no number makes `get` throw.
    if (!json.is_array() || json.size() != 3) return false;
    rotation = Quaternion::Euler(json[0].get<float>(), json[1].get<float>(), json[2].get<float>());
    return true;
}

}  // namespace

void Describe(TypeBuilder<Vector2>& type) { type.Field("x", &Vector2::x).Field("y", &Vector2::y); }

void Describe(TypeBuilder<Vector3>& type) {
    type.Field("x", &Vector3::x).Field("y", &Vector3::y).Field("z", &Vector3::z);
}

void Describe(TypeBuilder<Vector4>& type) {
    type.Field("x", &Vector4::x).Field("y", &Vector4::y).Field("z", &Vector4::z).Field("w", &Vector4::w);
}

void Describe(TypeBuilder<Quaternion>& type) {
    type.Field("x", &Quaternion::x).Field("y", &Quaternion::y).Field("z", &Quaternion::z).Field("w", &Quaternion::w);
    type.Reads(ReadEulerAngles);
}

void Describe(TypeBuilder<Color>& type) {
    type.Field("r", &Color::r).Field("g", &Color::g).Field("b", &Color::b).Field("a", &Color::a).Reads(ReadColorText);
}

void Describe(TypeBuilder<Rect>& type) {
    type.Field("x", &Rect::x).Field("y", &Rect::y).Field("width", &Rect::width).Field("height", &Rect::height);
}

void Describe(TypeBuilder<Bounds>& type) { type.Field("center", &Bounds::center).Field("extents", &Bounds::extents); }

void Describe(TypeBuilder<CurveKey>& type) {
    type.Field("time", &CurveKey::time).Field("value", &CurveKey::value);
    type.Field("inTangent", &CurveKey::inTangent).Field("outTangent", &CurveKey::outTangent);
}

void Describe(TypeBuilder<Curve>& type) { type.Field("keys", &Curve::keys); }

// These explicit instantiations emit the code of `TypeOf` for the three types in this translation
// unit.
template const TypeInfo& TypeOf<Color>();
template const TypeInfo& TypeOf<Vector2>();
template const TypeInfo& TypeOf<Vector3>();
