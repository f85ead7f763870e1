/*
 * Walks a value and its JSON together: `Read` chooses by kind, and records and lists come back to
 * it for their parts. `InContext` adds the field's name or the index at these steps, so an error
 * tells the way to the faulty value. Scalars end in `ReadScalar`. References end in `Find`, which
 * has an asset made in place, loads one by path, or asks the `_findLocal` given to the
 * constructor.
 */
#include "engine/content/ValueReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentContext.h"
#include "engine/content/JsonScalars.h"
#include "engine/core/Engine.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/SceneObject.h"

void ValueReader::Read(const ValueView& value, const Json& json) const {
    // A type's own reader goes first. When it returns false, the JSON is read by the rules for the
    // kind.
    if (value.Type().read && value.Type().read(value.Address(), json)) return;
    switch (value.Kind()) {
        case TypeKind::Record:
        case TypeKind::Object: return ReadRecord(value, json);
        case TypeKind::Reference: return ReadReference(value, json);
        case TypeKind::List:
        case TypeKind::Array: return ReadList(value, json);
        case TypeKind::Nullable:
            value.Resize(json.is_null() ? 0 : 1);
            if (!json.is_null()) Read(value.At(0), json);
            return;
        default: ReadScalar(value, json);
    }
}

void ValueReader::ReadMembers(const ValueView& record, const Json& json, std::string_view except) const {
    if (!json.is_object()) ThrowUnexpected("fields in braces", json);
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) {
        if (name != except) InContext(name, [&] { ReadMember(record, name, member); });
    }
}

void ValueReader::ReadMember(const ValueView& record, std::string_view name, const Json& json) const {
    if (const ValueView field = record.Field(name, true)) return Read(field, json);
    const ValueView::BoundProperty property = record.Property(name);
    if (!property || !property.info->set) throw ContentError(record.Type().name + " has no such field");
    // A property is reached through its getter and setter, so the JSON is read into the value got
    // from it, which is then set. Parts of a record that the JSON leaves out thus keep what the
    // getter returned.
    const ValueView value = property.Get();
    Read(value, json);
    property.Set(value);
}

void ValueReader::ReadRecord(const ValueView& record, const Json& json) const {
    if (json.is_object()) {
        ReadMembers(record, json);
    } else {
        // Short forms without field names. A record with one serialised field takes that field's
        // value directly. Otherwise a list fills the fields in their order: for a record of
        // `count` and `step`, [3, [1, 0, 0]] sets both, and [3] leaves `step` alone.
        std::vector<ValueView> fields;
        record.ForEachField([&](const FieldInfo& info, ValueView field) {
            if (info.isSerialized) fields.push_back(std::move(field));
        });
        if (fields.size() == 1) return Read(fields[0], json);
        if (!json.is_array() || json.size() > fields.size()) ThrowUnexpected(record.Type().name, json);
        for (size_t i = 0; i < json.size(); ++i) Read(fields[i], json[i]);
    }
    // Comes last, as the call's fields have to be in place before they can be verified.
    if (const auto* call = record.As<BoundCall>()) call->Verify();
}

void ValueReader::ReadList(const ValueView& list, const Json& json) const {
    if (!json.is_array()) ThrowUnexpected("a list", json);
    if (list.Kind() == TypeKind::List) {
        list.Resize(0);
        list.Resize(json.size());
    }
    // A list was just given this size, so the check concerns fixed arrays, which need exactly as
    // many elements as they hold.
    if (json.size() != list.Size()) ThrowUnexpected(fmt::format("{} elements", list.Size()), json);
    for (size_t i = 0; i < json.size(); ++i) InContext(fmt::format("[{}]", i), [&] { Read(list.At(i), json[i]); });
}

void ValueReader::ReadReference(const ValueView& reference, const Json& json) const {
    if (json.is_null()) return void(reference.SetObject(nullptr));
    const TypeInfo& wanted = reference.Type().element();
    EngineObject& found = Find(wanted, json);
    // `SetObject` reports whether the reference can hold what was found. If it cannot, and a scene
    // object was found, its component of the wanted class is taken, so "./Door" can stand for a
    // component on that object.
    if (reference.SetObject(&found)) return;
    const auto* object = dynamic_cast<SceneObject*>(&found);
    Component* component = object ? object->GetComponent(wanted) : nullptr;
    if (!component) throw ContentError(fmt::format("there is no {} at {}", wanted.name, json.dump()));
    reference.SetObject(component);
}

EngineObject& ValueReader::Find(const TypeInfo& wanted, const Json& json) const {
    if (json.is_object()) return Engine::Get<AssetLibrary>().MakeInPlace(wanted, json);
    if (!json.is_string()) ThrowUnexpected("a reference", json);
    const auto& text = json.get_ref<const std::string&>();
    // Only the first character decides. "props/Crate" has its slash further in and is loaded as
    // content, while "./Crate", "/Crate" and "#crate" are looked up among the objects of the file
    // being read.
    if (text.find_first_of("./#") != 0) return Content::Load(wanted, text);
    if (!_findLocal) throw ContentError(json.dump() + " names a scene object, and there is none here");
    return _findLocal(text);
}
