#pragma once

#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/OrderedMap.h"
#include "foundation/extensions/CollectionExtensions.h"

namespace KorviEngine {

enum class EAnyValueType { NULL_, SIMPLE, ARRAY, OBJECT };

namespace AnyValueExtensions {

constexpr bool IsSimple(EAnyValueType type) { return type == EAnyValueType::SIMPLE; }
constexpr bool IsArray(EAnyValueType type) { return type == EAnyValueType::ARRAY; }
constexpr bool IsObject(EAnyValueType type) { return type == EAnyValueType::OBJECT; }

}  // namespace AnyValueExtensions

/// A node of a tree shaped like JSON, whose kind is fixed when it is made. An array works as a list and an object as a
/// dictionary; on a node of another kind those operations raise NotSupportedError. Nodes compare by identity.
template <class AnyValueT>
class AnyValueBase {
public:
    using Node = std::shared_ptr<AnyValueT>;
    using Field = std::pair<std::string, Node>;

    static Node NewSimple(std::string simpleValue) {
        Node node = New(EAnyValueType::SIMPLE);
        node->_pSimpleValue(std::move(simpleValue));
        return node;
    }
    static Node NewArray() { return New(EAnyValueType::ARRAY); }
    static Node NewObject() { return New(EAnyValueType::OBJECT); }

    EAnyValueType _pType() const { return _type; }
    const std::string& _pSimpleValue() const { return _simpleValue; }
    void _pSimpleValue(std::string value) { _simpleValue = std::move(value); }

    bool TryGetSimpleValue(std::string& value) const {
        value = IsSimple() ? _simpleValue : "";
        return IsSimple();
    }
    bool TryGetObjectField(std::string_view fieldKey, Node& fieldValueOut) const {
        return Give(_objectFields.Find(fieldKey), fieldValueOut);
    }
    bool TryGetArrayLength(int& length) const {
        length = static_cast<int>(_arrayElements.size());
        return IsArray();
    }
    bool TryGetArrayElement(int index, Node& arrayElemOut) const {
        return Give(index >= 0 && index < std::ssize(_arrayElements) ? &_arrayElements[index] : nullptr, arrayElemOut);
    }

    int Count() const { return static_cast<int>(IsObject() ? Fields().size() : Elements().size()); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        _arrayElements.clear();
        _objectFields.Clear();
    }
    /// An object's fields or an array's elements, for code that takes either.
    std::vector<std::variant<Node, Field>> Items() const {
        if (IsObject()) return {Fields().begin(), Fields().end()};
        return {Elements().begin(), Elements().end()};
    }

    /// An index outside the list raises IndexError.
    const std::vector<Node>& Elements() const {
        Require(IsArray());
        return _arrayElements;
    }
    const Node& Get(int index) const { return Elements()[Checked(index, Elements().size())]; }
    void Set(int index, Node item) { List()[Checked(index, List().size())] = std::move(item); }
    int IndexOf(const Node& item) const { return CollectionExtensions::IndexOf(Elements(), item); }
    bool Contains(const Node& item) const { return IndexOf(item) >= 0; }
    void Add(Node item) { List().push_back(std::move(item)); }
    void Insert(int index, Node item) {
        List().insert(List().begin() + Checked(index, List().size() + 1), std::move(item));
    }
    void RemoveAt(int index) { List().erase(List().begin() + Checked(index, List().size())); }
    bool Remove(const Node& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void CopyTo(std::span<Node> array, int arrayIndex) const { CopyInto(Elements(), array, arrayIndex); }

    /// Getting a missing key raises IndexError, and adding one that is there ArgumentError.
    const OrderedMap<std::string, Node>& Fields() const {
        Require(IsObject());
        return _objectFields;
    }
    const Node& Get(std::string_view key) const { return Fields().At(key); }
    void Set(std::string key, Node value) { Dictionary().Set(std::move(key), std::move(value)); }
    std::vector<std::string> Keys() const { return Fields().Keys(); }
    std::vector<Node> Values() const {
        std::vector<Node> values;
        for (const Field& field : Fields()) values.push_back(field.second);
        return values;
    }
    bool ContainsKey(std::string_view key) const { return Fields().Contains(key); }
    bool Contains(const Field& item) const { return CollectionExtensions::Contains(Fields(), item); }
    bool TryGetValue(std::string_view key, Node& value) const { return Give(Fields().Find(key), value); }
    void Add(const std::string& key, Node value) {
        if (!Dictionary().TryAdd(key, std::move(value))) throw ArgumentError("There is a field already named " + key);
    }
    void Add(const Field& item) { Add(item.first, item.second); }
    bool Remove(std::string_view key) { return Dictionary().Remove(key); }
    bool Remove(const Field& item) { return Contains(item) && Remove(item.first); }
    void CopyTo(std::span<Field> array, int arrayIndex) const { CopyInto(Fields(), array, arrayIndex); }

protected:
    AnyValueBase() = default;

private:
    static Node New(EAnyValueType type) {
        Node node = std::make_shared<AnyValueT>();
        node->AnyValueBase::_type = type;
        return node;
    }

    static bool Give(const Node* found, Node& out) {
        out = found ? *found : nullptr;
        return found != nullptr;
    }

    static int Checked(int index, size_t limit) {
        if (index < 0 || static_cast<size_t>(index) >= limit) throw IndexError("The index is outside the array");
        return index;
    }

    template <class Item>
    static void CopyInto(const auto& items, std::span<Item> array, int start) {
        if (start < 0) throw IndexError("The index is outside the array");
        if (start + items.size() > array.size()) throw ArgumentError("The array is too short");
        std::ranges::copy(items, array.begin() + start);
    }

    static void Require(bool isRightKind) {
        if (!isRightKind) throw NotSupportedError("A value of this kind has no such operation");
    }

    bool IsSimple() const { return AnyValueExtensions::IsSimple(_type); }
    bool IsArray() const { return AnyValueExtensions::IsArray(_type); }
    bool IsObject() const { return AnyValueExtensions::IsObject(_type); }
    std::vector<Node>& List() {
        Require(IsArray());
        return _arrayElements;
    }
    OrderedMap<std::string, Node>& Dictionary() {
        Require(IsObject());
        return _objectFields;
    }

    EAnyValueType _type = EAnyValueType::NULL_;
    std::string _simpleValue;
    std::vector<Node> _arrayElements;
    OrderedMap<std::string, Node> _objectFields;
};

class AnyValue : public AnyValueBase<AnyValue> {};

}  // namespace KorviEngine
