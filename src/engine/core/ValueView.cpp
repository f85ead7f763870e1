/*
 * Reads and changes values of described types through the offsets and callbacks in their
 * `TypeInfo`. Members are looked up along the base chain, with the address adjusted to the class
 * that declares them. `CopyFrom` works recursively through elements and fields. Views made from
 * another view carry its owner along, so a value made by `New` lives as long as a view into it
 * does.
 */
#include "engine/core/ValueView.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/math/Math.h"

namespace {

// Looks through the bases too, so a class that adds no fields to its base still counts.
bool HasFields(const TypeInfo& type) { return !type.fields.empty() || (type.base && HasFields(*type.base)); }

template <class Member>
const Member* Named(const std::vector<Member>& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

}  // namespace

// Field offsets count from the address of the object's own class, which can differ from that of
// its `EngineObject` part.
ValueView ValueView::OfObject(EngineObject& object) { return {object.Type(), object.Type().fromObject(&object)}; }

ValueView ValueView::New(const TypeInfo& type) {
    if (!type.newValue) return {};
    std::shared_ptr<void> value = type.newValue();
    void* address = value.get();
    return {type, address, std::move(value)};
}

ValueView ValueView::Base() const {
    // `toBase` gives the address of the base part, which need not be where the derived object
    // starts. The view must have a type.
    return _type->base ? ValueView(*_type->base, _type->toBase(_address), _owner) : ValueView();
}

ValueView ValueView::FieldAt(const FieldInfo& field) const {
    return {field.type(), static_cast<std::byte*>(_address) + field.offset, _owner};
}

void ValueView::ForEachField(const std::function<void(const FieldInfo&, ValueView)>& visit) const {
    if (const ValueView base = Base()) base.ForEachField(visit);
    for (const FieldInfo& field : _type->fields) visit(field, FieldAt(field));
}

ValueView ValueView::Field(std::string_view name, bool isSerializedOnly) const {
    if (const ValueView base = Base()) {
        // A base field passed over for not being serialised does not end the search: a derived
        // field of the same name can still be found.
        if (ValueView inherited = base.Field(name, isSerializedOnly)) return inherited;
    }
    const FieldInfo* field = Named(_type->fields, name);
    return field && (field->isSerialized || !isSerializedOnly) ? FieldAt(*field) : ValueView();
}

ValueView ValueView::BoundProperty::Get() const {
    // The getter writes into a fresh value, so a change to the result reaches the instance only
    // through `Set`.
    ValueView value = New(info->type());
    info->get(instance, value.Address());
    return value;
}

ValueView::BoundProperty ValueView::Property(std::string_view name) const {
    if (const ValueView base = Base()) {
        if (const BoundProperty inherited = base.Property(name)) return inherited;
    }
    // An unknown name leaves `info` null, which makes the result test false even though its
    // instance is set. The result holds no owner, so the viewed value must be kept alive while it
    // is used.
    return {Named(_type->properties, name), _address};
}

void ValueView::BoundMethod::Call(const ValueView& argument) const {
    if (!info->argument) return info->call(instance, nullptr);
    // The temporary default lives until the end of this statement, and so through the call.
    if (!argument) return info->call(instance, New(info->argument()).Address());
    // Types are compared by identity and nothing is converted: an int given to a method that takes
    // a float throws.
    if (&argument.Type() != &info->argument()) {
        throw ArgumentError(std::string(info->name) + " takes " + info->argument().name + ", not " +
                            argument.Type().name);
    }
    info->call(instance, argument.Address());
}

ValueView::BoundMethod ValueView::Method(std::string_view name) const {
    // Own methods come first, unlike fields and properties, so a derived method hides a base
    // method of the same name.
    if (const MethodInfo* own = Named(_type->methods, name)) return {own, _address};
    const ValueView base = Base();
    return base ? base.Method(name) : BoundMethod{};
}

void ValueView::Resize(size_t size) const {
    // Leaving early on an equal size lets `CopyFrom` handle arrays of the same length, which have
    // no `resize`.
    if (size == Size()) return;
    if (!_type->resize) throw NotSupportedError("An array cannot be resized");
    _type->resize(_address, size);
}

ValueView ValueView::At(size_t index) const {
    if (index >= Size()) throw IndexError("Index was out of range");
    return {_type->element(), _type->at(_address, index), _owner};
}

double ValueView::Number() const {
    if (_type->getReal) return _type->getReal(_address);
    if (!_type->getInteger) throw ArgumentError(_type->name + " is no number");
    return static_cast<double>(_type->getInteger(_address));
}

void ValueView::SetNumber(double number) const {
    if (_type->setReal) return _type->setReal(_address, number);
    if (!_type->setInteger) throw ArgumentError(_type->name + " is no number");
    // Any number but 0 sets a bool, so 0.5 gives true, where truncating it first would give false.
    _type->setInteger(_address, Kind() == TypeKind::Bool ? number != 0 : Math::TruncateToInt(number));
}

void ValueView::CopyFrom(const ValueView& source, const Remap& remap) const {
    if (source._address == _address) return;
    switch (Kind()) {
        case TypeKind::Reference: {
            EngineObject* target = source.Object();
            // A null target stays null without a call to `remap`, which can therefore count on
            // getting an object.
            SetObject(target && remap ? remap(target) : target);
            return;
        }
        case TypeKind::List:
        case TypeKind::Array:
        case TypeKind::Nullable:
            Resize(source.Size());
            // Elements are copied one by one, so that references inside them pass through `remap`
            // too.
            for (size_t i = 0; i < Size(); ++i) At(i).CopyFrom(source.At(i), remap);
            return;
        default:
            // Fields are tried before `assign`: assigning the whole value would skip `remap` and
            // overwrite fields that are not serialised.
            if (HasFields(*_type)) return CopyFields(source, remap);
            if (_type->assign) _type->assign(_address, source._address);
    }
}

void ValueView::CopyFields(const ValueView& source, const Remap& remap) const {
    if (const ValueView base = Base()) base.CopyFields(source.Base(), remap);
    for (const FieldInfo& field : _type->fields) {
        // This view's field list is used for both sides, so the source must be of the same type.
        if (field.isSerialized) FieldAt(field).CopyFrom(source.FieldAt(field), remap);
    }
}
