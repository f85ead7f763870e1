#include "engine/core/Errors.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/ReflectionExtensions.h"

namespace Extensions {
namespace {

ValueView RequireSequence(const ValueView& target) {
    ValueView sequence = TargetOf(target);
    if (!sequence) ThrowNullReference();
    if (!IsArrayOrList(sequence)) throw ArgumentError(sequence.Type().fullName + " is not an array or list");
    return sequence;
}

ValueView SlotAt(const ValueView& target, int index) {
    const ValueView sequence = RequireSequence(target);
    if (index < 0 || index >= GetArrayOrListSize(sequence)) throw IndexError("The index lies outside the sequence");
    return sequence.At(index);
}

}  // namespace

bool IsArrayOrList(const TypeInfo& targetType) {
    const TypeKind kind = TargetType(targetType).kind;
    return kind == TypeKind::Array || kind == TypeKind::List;
}

bool IsArrayOrList(const ValueView& target) { return target && IsArrayOrList(target.Type()); }

const TypeInfo* GetArrayOrListElementType(const TypeInfo& arrayListType) {
    return IsArrayOrList(arrayListType) ? &TargetType(arrayListType).element() : nullptr;
}

int GetArrayOrListSize(const TypeInfo& targetType, const ValueView& target) {
    return IsArrayOrList(targetType) ? static_cast<int>(RequireSequence(target).Size()) : 0;
}

int GetArrayOrListSize(const ValueView& target) { return target ? GetArrayOrListSize(target.Type(), target) : 0; }

ValueView GetArrayOrListElement(const TypeInfo& targetType, const ValueView& target, int index) {
    return IsArrayOrList(targetType) ? TargetOf(SlotAt(target, index)) : ValueView();
}

ValueView GetArrayOrListElement(const ValueView& target, int index) {
    return target ? GetArrayOrListElement(target.Type(), target, index) : ValueView();
}

void SetArrayOrListElement(const TypeInfo& targetType, const ValueView& target, int index, const ValueView& value) {
    if (IsArrayOrList(targetType)) Store(SlotAt(target, index), value);
}

void SetArrayOrListElement(const ValueView& target, int index, const ValueView& value) {
    if (target) SetArrayOrListElement(target.Type(), target, index, value);
}

ValueView SetArrayOrListSize(const TypeInfo& targetType, const ValueView& target, int size) {
    if (!IsArrayOrList(targetType)) return target;
    CollectionExtensions::RequireNonNegative("size", size);
    ValueView sequence = TargetOf(target) ? RequireSequence(target) : ValueView::New(TargetType(targetType));
    if (GetArrayOrListSize(sequence) == size) return sequence;
    if (sequence.Kind() == TypeKind::Array) throw ArgumentError(sequence.Type().fullName + " has a fixed length");
    sequence.Resize(size);
    return sequence;
}

ValueView SetArrayOrListSize(const ValueView& target, int size) {
    return target ? SetArrayOrListSize(target.Type(), target, size) : target;
}

}  // namespace Extensions
