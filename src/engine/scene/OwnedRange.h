#pragma once

#include <cstddef>
#include <memory>
#include <vector>

/// Shows a list of owners as plain pointers. It walks by index, so the list may change during a walk.
template <class T>
class OwnedRange {
public:
    using List = std::vector<std::unique_ptr<T>>;
    struct End {};

    struct Iterator {
        T* operator*() const { return (*list)[index].get(); }
        void operator++() { ++index; }
        bool operator!=(End) const { return index < list->size(); }

        const List* list;
        size_t index;
    };

    explicit OwnedRange(const List& list) : _list(&list) {}

    Iterator begin() const { return {_list, 0}; }
    End end() const { return {}; }
    size_t size() const { return _list->size(); }
    bool empty() const { return _list->empty(); }
    T* operator[](size_t index) const { return _list->at(index).get(); }

private:
    const List* _list;
};
