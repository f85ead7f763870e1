#include "foundation/extensions/SerializedStateExtensions.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/ReflectionExtensions.h"

namespace Extensions {
namespace {

struct Slot {
    const FieldInfo* field;
    ValueView value;
};

std::vector<Slot> SerializedSlots(const ValueView& instance) {
    std::vector<Slot> slots;
    instance.ForEachField([&slots](const FieldInfo& field, ValueView value) {
        if (field.isSerialized) slots.push_back({&field, std::move(value)});
    });
    return slots;
}

ValueView CloneSequence(const ValueView& sequence, int maxDepth) {
    ValueView clone = SetArrayOrListSize(sequence.Type(), {}, GetArrayOrListSize(sequence));
    for (size_t i = 0; i < sequence.Size(); ++i) Store(clone.At(i), CloneSerializedValue(sequence.At(i), maxDepth - 1));
    return clone;
}

}  // namespace

std::vector<const FieldInfo*> GetSerializedFields(const TypeInfo& classType) {
    std::vector<const FieldInfo*> fields;
    _GetSerializedFields(classType, fields);
    return fields;
}

void _GetSerializedFields(const TypeInfo& classType, std::vector<const FieldInfo*>& serializedFieldsOut) {
    if (classType.base) _GetSerializedFields(*classType.base, serializedFieldsOut);
    for (const FieldInfo& field : classType.fields) {
        if (field.isSerialized) serializedFieldsOut.push_back(&field);
    }
}

bool _IsSimpleSerializableType(const TypeInfo& type) {
    return type.kind == TypeKind::Reference || (TargetType(type).kind != TypeKind::Record && !IsArrayOrList(type));
}

ValueView CloneSerializedValue(const ValueView& value, int maxDepth) {
    CollectionExtensions::RequireNonNegative("maxDepth", maxDepth);
    ValueView source = TargetOf(value);
    if (maxDepth == 0 || !source) return {};
    if (_IsSimpleSerializableType(source.Type())) return source;
    if (IsArrayOrList(source)) return CloneSequence(source, maxDepth);
    ValueView clone = ValueView::New(source.Type());
    if (!clone) throw NotSupportedError(source.Type().fullName + " cannot be cloned");
    CopySerializedFields(clone, source, maxDepth - 1);
    return clone;
}

bool CopySerializedFields(const ValueView& destObj, const ValueView& srcObj, int maxDepth) {
    CollectionExtensions::RequireNonNegative("maxDepth", maxDepth);
    const ValueView dest = TargetOf(destObj);
    const ValueView source = TargetOf(srcObj);
    if (!dest || !source || maxDepth == 0) return false;
    const bool isSameType = &dest.Type() == &source.Type();
    const std::vector<Slot> destSlots = SerializedSlots(dest);
    for (const Slot& from : SerializedSlots(source)) {
        const auto to = std::ranges::find_if(destSlots, [&](const Slot& slot) {
            if (isSameType) return slot.field == from.field;
            return slot.field->name == from.field->name && &slot.value.Type() == &from.value.Type();
        });
        if (to != destSlots.end()) Store(to->value, CloneSerializedValue(from.value, maxDepth - 1));
    }
    return true;
}

}  // namespace Extensions
