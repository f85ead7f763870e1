#include "foundation/extensions/ReflectionExtensions.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Extensions {
namespace {

bool IsIndirect(TypeKind kind) { return kind == TypeKind::Reference || kind == TypeKind::Nullable; }

ValueView RequireTarget(const ValueView& value) {
    ValueView target = TargetOf(value);
    if (!target) ThrowNullReference();
    return target;
}

std::string TextForm(const ValueView& target) {
    return target.Object() ? target.Object()->DebugName() : target.Type().fullName;
}

[[noreturn]] void RefuseValue(const ValueView& slot, const ValueView& value) {
    throw ArgumentError(fmt::format("Cannot store {} as {}", value.Type().fullName, slot.Type().fullName));
}

void Assign(const ValueView& slot, const ValueView& value) {
    ValueView source = value;
    while (source && &source.Type() != &slot.Type()) source = source.Base();
    if (!source) RefuseValue(slot, value);
    if (slot.Type().assign) return slot.Type().assign(slot.Address(), source.Address());
    slot.CopyFrom(source);
}

ValueView NewValue(const TypeInfo& type) {
    ValueView value = ValueView::New(type);
    if (!value) throw NotSupportedError(type.fullName + " has no default value");
    return value;
}

bool IsPublic(const FieldInfo& field) { return field.isSerialized; }
bool IsPublic(const PropertyInfo&) { return true; }

template <class Info>
const Info* FindMember(const TypeInfo& type, std::vector<Info> TypeInfo::*members, std::string_view name, int flags) {
    if (const Info* inherited = type.base ? FindMember(*type.base, members, name, flags) : nullptr) return inherited;
    const auto own = std::ranges::find(type.*members, name, &Info::name);
    if (own == (type.*members).end()) return nullptr;
    return (flags & Instance) && (flags & (IsPublic(*own) ? Public : NonPublic)) ? &*own : nullptr;
}

void LogMissing(const ValueView& target, std::string_view name) {
    Log::Error("Property \"{}\" not found on {}!", name, TextForm(target));
}

/// Why the member cannot take this sequence; empty when it can.
std::string_view SequenceProblem(const TypeInfo& memberType, const ValueView& memberCurr, const ValueView& sequence) {
    if (!IsArrayOrList(memberType)) return "Member is not array/list!";
    if (memberType.kind == TypeKind::List) return TargetOf(memberCurr) ? "" : "Member list is null!";
    return NewValue(memberType).Size() == sequence.Size() ? "" : "Member array has another length!";
}

}  // namespace

const TypeInfo& TargetType(const TypeInfo& type) { return IsIndirect(type.kind) ? TargetType(type.element()) : type; }

ValueView TargetOf(const ValueView& value) {
    if (!value || !IsIndirect(value.Kind())) return value;
    if (value.Kind() == TypeKind::Nullable) return value.Size() > 0 ? TargetOf(value.At(0)) : ValueView();
    return value.Object() ? ValueView::OfObject(*value.Object()) : ValueView();
}

void Store(const ValueView& slot, const ValueView& value) {
    const ValueView target = TargetOf(value);
    if (!target) return Assign(slot, NewValue(slot.Type()));
    if (&value.Type() == &slot.Type()) return Assign(slot, value);
    if (slot.Kind() == TypeKind::Reference) {
        if (!target.Object() || !slot.SetObject(target.Object())) RefuseValue(slot, target);
    } else if (slot.Kind() == TypeKind::Nullable) {
        const ValueView holder = NewValue(slot.Type());
        holder.Resize(1);
        Store(holder.At(0), target);
        Assign(slot, holder);
    } else {
        Assign(slot, target);
    }
}

const FieldInfo* GetFieldInfo(const TypeInfo& classType, std::string_view fieldName, int bindingFlags) {
    return FindMember(TargetType(classType), &TypeInfo::fields, fieldName, bindingFlags);
}

const PropertyInfo* GetPropertyInfo(const TypeInfo& classType, std::string_view propertyName, int bindingFlags) {
    return FindMember(TargetType(classType), &TypeInfo::properties, propertyName, bindingFlags);
}

bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const FieldMatch& isMatchField,
                        const PropertyMatch& isMatchProperty) {
    const FieldInfo* field = GetFieldInfo(targetType, name);
    if (field && (!isMatchField || isMatchField(*field))) return true;
    const PropertyInfo* property = GetPropertyInfo(targetType, name);
    return property && (!isMatchProperty || isMatchProperty(*property));
}

bool HasFieldOrProperty(const ValueView& target, std::string_view name, const FieldMatch& isMatchField,
                        const PropertyMatch& isMatchProperty) {
    return HasFieldOrProperty(RequireTarget(target).Type(), name, isMatchField, isMatchProperty);
}

bool HasFieldOrProperty(const TypeInfo& targetType, std::string_view name, const TypeInfo* type) {
    const auto isOfType = [type](const auto& member) { return !type || &member.type() == type; };
    return HasFieldOrProperty(targetType, name, isOfType, isOfType);
}

bool HasFieldOrProperty(const ValueView& target, std::string_view name, const TypeInfo* type) {
    return HasFieldOrProperty(RequireTarget(target).Type(), name, type);
}

const TypeInfo* GetFieldOrPropertyType(const TypeInfo& targetType, std::string_view name, bool logErrorIfNotFound) {
    if (const FieldInfo* field = GetFieldInfo(targetType, name)) return &field->type();
    if (const PropertyInfo* property = GetPropertyInfo(targetType, name)) return &property->type();
    if (logErrorIfNotFound) Log::Error("Property \"{}\" not found on type {}!", name, targetType.name);
    return nullptr;
}

const TypeInfo* GetFieldOrPropertyType(const ValueView& target, std::string_view name, bool logErrorIfNotFound) {
    return GetFieldOrPropertyType(RequireTarget(target).Type(), name, logErrorIfNotFound);
}

ValueView GetFieldOrProperty(const ValueView& target, std::string_view name, bool logErrorIfNotFound) {
    const ValueView instance = RequireTarget(target);
    if (const ValueView field = instance.Field(name)) return TargetOf(field);
    if (const auto property = instance.Property(name)) return TargetOf(property.Get());
    if (logErrorIfNotFound) LogMissing(instance, name);
    return {};
}

void SetFieldOrProperty(const ValueView& target, std::string_view name, const ValueView& value,
                        bool logErrorIfNotFound) {
    const ValueView instance = RequireTarget(target);
    const ValueView field = instance.Field(name);
    const auto property = field ? ValueView::BoundProperty() : instance.Property(name);
    if (!field && !property) {
        if (logErrorIfNotFound) LogMissing(instance, name);
        return;
    }
    if (property && !property.info->set) throw InvalidOperationError(fmt::format("Property \"{}\" is read-only", name));

    // A property gives a copy, which is changed and then handed back.
    const ValueView slot = field ? field : property.Get();
    bool isStored = true;
    const auto store = [&slot](const ValueView& adapted) { Store(slot, adapted); };
    SetMember(slot.Type(), slot, store, value, [&](std::string_view message) {
        isStored = false;
        if (logErrorIfNotFound) Log::Error("{}, Field={}, Target={}", message, name, TextForm(instance));
    });
    if (property && isStored) property.Set(slot);
}

void SetMember(const TypeInfo& memberType, const ValueView& memberCurr,
               const std::function<void(const ValueView&)>& setMember, const ValueView& value,
               const std::function<void(std::string_view)>& onError) {
    const ValueView sequence = TargetOf(value);
    if (!IsArrayOrList(sequence)) return setMember(value);
    const TypeInfo& type = TargetType(memberType);
    if (const std::string_view problem = SequenceProblem(type, memberCurr, sequence); !problem.empty()) {
        if (onError) onError(problem);
        return;
    }
    const ValueView copy = SetArrayOrListSize(type, {}, GetArrayOrListSize(sequence));
    for (size_t i = 0; i < sequence.Size(); ++i) Store(copy.At(i), sequence.At(i));
    if (type.kind == TypeKind::Array) return setMember(copy);
    Store(TargetOf(memberCurr), copy);
}

}  // namespace Extensions
