#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"

/// A map that lists its entries in the order they were added. Look-ups are linear, which suits the few dozen entries
/// that such maps hold, and take anything that compares with a key. Adding or removing moves entries in memory.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const auto& key) const {
        const auto entry = Locate(key);
        return entry == end() ? nullptr : &entry->second;
    }

    Value& At(const auto& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const auto& key) const {
        if (const Value* value = Find(key)) return *value;
        throw IndexError("The map has no such key");
    }

    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Adds a default value when the key is new.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return _entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    Value& Set(Key key, Value value) {
        if (Value* present = Find(key)) return *present = std::move(value);
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// False, changing nothing, when the key is already there.
    bool TryAdd(Key key, Value value) {
        if (Contains(key)) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool Remove(const auto& key) {
        const auto entry = Locate(key);
        if (entry == _entries.cend()) return false;
        _entries.erase(entry);
        return true;
    }

    void Clear() { _entries.clear(); }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    auto Locate(const auto& key) const {
        return std::find_if(begin(), end(), [&key](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> _entries;
};
