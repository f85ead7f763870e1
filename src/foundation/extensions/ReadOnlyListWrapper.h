#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Errors.h"
#include "foundation/extensions/CollectionExtensions.h"

namespace KorviEngine {

/// Shows a list that someone else owns: a fixed one, or whichever a function gives at each access.
template <class T>
class ReadOnlyListWrapperBase {
public:
    using List = std::vector<T>;

    ReadOnlyListWrapperBase() = default;
    explicit ReadOnlyListWrapperBase(const List* list) : _wrappedList(list) {}
    explicit ReadOnlyListWrapperBase(std::function<const List*()> getList) : _getWrappedList(std::move(getList)) {}

    const List* _pWrappedList() const { return _wrappedList || !_getWrappedList ? _wrappedList : _getWrappedList(); }

private:
    const List* _wrappedList = nullptr;
    std::function<const List*()> _getWrappedList;
};

/// Has the operations of a list, and refuses each that would change it.
template <class T>
class ReadOnlyListWrapper : public ReadOnlyListWrapperBase<T> {
public:
    using ReadOnlyListWrapperBase<T>::ReadOnlyListWrapperBase;

    bool IsReadOnly() const { return true; }
    int Count() const { return static_cast<int>(size()); }
    int IndexOf(const T& item) const { return CollectionExtensions::IndexOf(Wrapped(), item); }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    decltype(auto) operator[](int index) const {
        if (index < 0 || index >= Count()) throw IndexError("The index lies outside the list");
        return Wrapped()[index];
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count())
            throw ArgumentError("The array has no room for the list");
        std::ranges::copy(Wrapped(), array.begin() + arrayIndex);
    }

    size_t size() const { return Wrapped().size(); }
    auto begin() const { return Wrapped().begin(); }
    auto end() const { return Wrapped().end(); }

    void Set(int, const T&) { throw NotSupportedError("Cannot set item in readonly list"); }
    void Add(const T&) { throw NotSupportedError("Cannot add item in readonly list"); }
    void Clear() { throw NotSupportedError("Cannot clear items in readonly list"); }
    void Insert(int, const T&) { throw NotSupportedError("Cannot insert item in readonly list"); }
    bool Remove(const T&) { throw NotSupportedError("Cannot remove item in readonly list"); }
    void RemoveAt(int) { throw NotSupportedError("Cannot remove item in readonly list"); }

private:
    const std::vector<T>& Wrapped() const {
        const std::vector<T>* list = this->_pWrappedList();
        CollectionExtensions::RequireList(list);
        return *list;
    }
};

}  // namespace KorviEngine
