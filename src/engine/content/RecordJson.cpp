/*
 * Turns a described value into JSON text and back, with one recursive set of functions for each
 * direction. `ToJson` and `FromJson` choose by kind, and records and lists come back to them for
 * their parts. References are neither written nor set. Keys that a record does not know go into
 * its `KeptFields`, if it has one, and `FieldsToJson` puts them back behind the same neighbour.
 */
#include "engine/content/RecordJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/Asset.h"
#include "engine/content/JsonScalars.h"
#include "engine/content/KeptFields.h"
#include "engine/core/Errors.h"
#include "engine/core/NumberText.h"

namespace {

Json ToJson(const ValueView& value);

// Looks for the field by its type among all fields, serialised or not, and takes the first. Null
// means that unknown keys are dropped.
KeptFields* KeptFieldsOf(const ValueView& record) {
    KeptFields* kept = nullptr;
    record.ForEachField([&](const FieldInfo&, const ValueView& field) {
        if (!kept) kept = field.As<KeptFields>();
    });
    return kept;
}

Json FieldsToJson(const ValueView& record) {
    // The hook runs before any field is looked at, so what it changes is written too.
    if (auto* asset = dynamic_cast<DataAsset*>(record.Object())) asset->OnBeforeSerialize();
    const KeptFields* kept = KeptFieldsOf(record);
    Json json = Json::object();
    if (kept) kept->AppendAfter("", json);
    record.ForEachField([&](const FieldInfo& info, const ValueView& field) {
        if (!info.isSerialized) return;
        if (field.Kind() != TypeKind::Reference) json[std::string(info.name)] = ToJson(field);
        // Also runs for a reference, though its value is left out: on reading, its name may have
        // become the neighbour of a kept field.
        if (kept) kept->AppendAfter(info.name, json);
    });
    return json;
}

Json ElementsToJson(const ValueView& list) {
    Json json = Json::array();
    for (size_t i = 0; i < list.Size(); ++i) json.push_back(ToJson(list.At(i)));
    return json;
}

/// A float is written as "0.1", not as the double nearest to it.
double ShortestDouble(const ValueView& value) {
    const float* single = value.As<float>();
    // Widened directly, 0.1f would be dumped as 0.10000000149011612.
    return single ? NumberText::ParseDouble(NumberText::FormatExact(*single)).value_or(0) : value.Number();
}

Json ToJson(const ValueView& value) {
    switch (value.Kind()) {
        case TypeKind::Bool: return *value.As<bool>();
        case TypeKind::Integer:
        case TypeKind::Enum: return value.Type().getInteger(value.Address());
        case TypeKind::Real: return ShortestDouble(value);
        case TypeKind::Text: return *value.As<std::string>();
        case TypeKind::Record:
        case TypeKind::Object: return FieldsToJson(value);
        case TypeKind::List:
        case TypeKind::Array: return ElementsToJson(value);
        case TypeKind::Nullable: return value.Size() > 0 ? ToJson(value.At(0)) : Json();
        case TypeKind::Reference: break;
    }
    return {};
}

void FromJson(const ValueView& value, const Json& json);

void FieldsFromJson(const ValueView& record, const Json& json) {
    if (!json.is_object()) ThrowUnexpected(record.Type().name, json);
    KeptFields* kept = KeptFieldsOf(record);
    // Without this, a second read into the same record would add to the fields kept by the first.
    if (kept) kept->Clear();
    std::string_view after;
    // With {"a": 1, "b": 2, "c": 3} and a record that lacks "b", "b" is kept behind "a". Unknown
    // keys in a row share one neighbour and stay in their order.
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        if (const ValueView field = record.Field(name, true)) {
            FromJson(field, member);
            after = name;
        } else if (kept) {
            kept->Keep(after, name, member);
        }
    }
}

/// Text that parses but holds none of a record's fields was written by something else.
bool IsForeign(const ValueView& record, const Json& json) {
    // Only the outermost value is tested, by `ReadValue`. For a record with serialised fields even
    // {} counts as foreign, while a record without such fields accepts any object.
    if (!json.is_object() || (record.Kind() != TypeKind::Record && record.Kind() != TypeKind::Object)) return false;
    bool hasFields = false;
    record.ForEachField([&](const FieldInfo& info, const ValueView&) { hasFields |= info.isSerialized; });
    if (!hasFields) return false;
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        if (record.Field(name, true)) return false;
    }
    return true;
}

void ElementsFromJson(const ValueView& list, const Json& json) {
    if (!json.is_array()) ThrowUnexpected("a list", json);
    if (list.Kind() == TypeKind::List) {
        // Emptied first so that elements start afresh; otherwise an element would keep old values
        // for fields that its JSON leaves out.
        list.Resize(0);
        list.Resize(json.size());
    }
    // Only a fixed array can differ in size here. Five values for an array of three set three, and
    // two values leave the third element as it was.
    for (size_t i = 0; i < std::min(json.size(), list.Size()); ++i) FromJson(list.At(i), json[i]);
}

void FromJson(const ValueView& value, const Json& json) {
    if (value.Kind() == TypeKind::Nullable) value.Resize(json.is_null() ? 0 : 1);
    // A null empties a nullable, but leaves a value of any other kind unchanged.
    if (json.is_null()) return;
    switch (value.Kind()) {
        case TypeKind::Record:
        case TypeKind::Object: return FieldsFromJson(value, json);
        case TypeKind::List:
        case TypeKind::Array: return ElementsFromJson(value, json);
        case TypeKind::Nullable: return FromJson(value.At(0), json);
        case TypeKind::Reference: return;
        default: ReadScalar(value, json);
    }
}

}  // namespace

namespace RecordJson {

std::string WriteValue(const ValueView& record) {
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw and
    // nothing would be written.
    return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReadValue(const ValueView& record, std::string_view text) {
    const Json json = ParseJson(text);
    // `FromJson` would pass over a null and leave the record as it was, without an error.
    if (json.is_null()) ThrowUnexpected(record.Type().name, json);
    if (IsForeign(record, json))
        throw FormatError(fmt::format("expected {}, found none of its fields", record.Type().name));
    FromJson(record, json);
}

}  // namespace RecordJson
