#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Types.h"

/// A value of any described type, reached through its `TypeInfo`. It does not own what it shows, unless it was made by
/// `New` or read from a property; then it and the views into it share the value.
class ValueView {
public:
    ValueView() = default;
    ValueView(const TypeInfo& type, void* address, std::shared_ptr<void> owner = nullptr)
        : _type(&type), _address(address), _owner(std::move(owner)) {}

    /// An engine object shows as its own class, whatever the static type.
    template <class T>
    static ValueView Of(T& value) {
        if constexpr (std::is_base_of_v<EngineObject, T>) {
            return OfObject(const_cast<std::remove_const_t<T>&>(value));
        } else {
            return {TypeOf<std::remove_const_t<T>>(), const_cast<std::remove_const_t<T>*>(&value)};
        }
    }
    static ValueView OfObject(EngineObject& object);

    /// A default value of the type; empty when it has none.
    static ValueView New(const TypeInfo& type);

    explicit operator bool() const { return _address != nullptr; }
    const TypeInfo& Type() const { return *_type; }
    TypeKind Kind() const { return _type->kind; }
    void* Address() const { return _address; }

    /// Null unless the value is exactly a `T`.
    template <class T>
    T* As() const {
        return _type == &TypeOf<T>() ? static_cast<T*>(_address) : nullptr;
    }

    /// The same instance seen as its base class; empty at the root of a hierarchy.
    ValueView Base() const;

    /// Visits the fields of the base-most class first.
    void ForEachField(const std::function<void(const FieldInfo&, ValueView)>& visit) const;

    /// Empty when there is no such field. The base-most declaration wins.
    ValueView Field(std::string_view name, bool isSerializedOnly = false) const;

    /// A property with the instance of its declaring class.
    struct BoundProperty {
        const PropertyInfo* info = nullptr;
        void* instance = nullptr;

        explicit operator bool() const { return info != nullptr; }
        ValueView Get() const;
        void Set(const ValueView& value) const { info->set(instance, value.Address()); }
    };
    BoundProperty Property(std::string_view name) const;

    /// A method with the instance of its declaring class.
    struct BoundMethod {
        const MethodInfo* info = nullptr;
        void* instance = nullptr;

        explicit operator bool() const { return info != nullptr; }
        /// Without an argument, a method that takes one gets its type's default.
        void Call() const { Call(ValueView()); }
        void Call(const ValueView& argument) const;
    };
    BoundMethod Method(std::string_view name) const;

    /// For lists, arrays and nullables. An array cannot be resized.
    size_t Size() const { return _type->size(_address); }
    void Resize(size_t size) const;
    ValueView At(size_t index) const;

    /// For a bool, an integer, a real or an enumeration.
    double Number() const;
    void SetNumber(double number) const;

    /// The live target of a reference, or the engine object itself.
    EngineObject* Object() const { return _type->toObject ? _type->toObject(_address) : nullptr; }
    /// False, and no change, when the target is not of the reference's class.
    bool SetObject(EngineObject* target) const { return _type->setObject(_address, target); }

    /// Copies the serialised state of a value of the same type. `remap` may give another target for each reference.
    using Remap = std::function<EngineObject*(EngineObject*)>;
    void CopyFrom(const ValueView& source, const Remap& remap = nullptr) const;

private:
    ValueView FieldAt(const FieldInfo& field) const;
    void CopyFields(const ValueView& source, const Remap& remap) const;

    const TypeInfo* _type = nullptr;
    void* _address = nullptr;
    std::shared_ptr<void> _owner;
};
