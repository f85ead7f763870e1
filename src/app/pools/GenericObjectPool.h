#pragma once

#include <concepts>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <utility>

namespace KorviEngine {

template <class T>
class ObjectPool;

/// The base of an item that remembers its place in the pool, so that freeing it needs no search.
template <class T>
class IObjectPoolFFItem {
public:
    IObjectPoolFFItem() = default;
    /// A place in a pool is not part of an item's value.
    IObjectPoolFFItem(const IObjectPoolFFItem&) {}
    IObjectPoolFFItem& operator=(const IObjectPoolFFItem&) { return *this; }

private:
    friend class ObjectPool<T>;

    const ObjectPool<T>* _activeIn = nullptr;
    typename std::list<std::shared_ptr<T>>::iterator _pObjectPoolListNode;
};

/// A fixed number of plain objects, lent and taken back without allocating. The item that has rested longest is lent
/// next, in the state in which it was freed.
template <class T>
class ObjectPool {
public:
    using Item = std::shared_ptr<T>;
    using List = std::list<Item>;
    using DInternalAlloc = std::function<Item()>;
    using DInternalFree = std::function<void(const Item&)>;

    /// A walk over the active items, oldest first, during which the current item may be freed.
    class ActiveWalk {
    public:
        explicit ActiveWalk(const List& list) : _next(list.begin()), _end(list.end()) { ++*this; }

        ActiveWalk begin() const { return *this; }
        std::default_sentinel_t end() const { return {}; }
        bool operator==(std::default_sentinel_t) const { return _current == _end; }
        const Item& operator*() const { return *_current; }
        void operator++() { _current = _next == _end ? _end : _next++; }

    private:
        typename List::const_iterator _current;
        typename List::const_iterator _next;
        typename List::const_iterator _end;
    };

    /// Without `internalAllocFn` the items are null. `internalFreeFn` sees only the items that shrinking releases.
    ObjectPool(int size, DInternalAlloc internalAllocFn, DInternalFree internalFreeFn = nullptr)
        : _internalAlloc(std::move(internalAllocFn)), _internalFree(std::move(internalFreeFn)) {
        SetSize(size);
    }
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int FreeCount() const { return static_cast<int>(_freeList.size()); }
    int ActiveCount() const { return static_cast<int>(_activeList.size()); }
    int Size() const { return FreeCount() + ActiveCount(); }
    void Size(int newSize) { SetSize(newSize); }
    const List& ActiveList() const { return _activeList; }
    ActiveWalk ActiveObjects() const { return ActiveWalk(_activeList); }
    bool IsActive(const T* obj) { return GetActiveListNode(obj).has_value(); }

    /// Null when nothing is free: the pool never grows by itself.
    Item Allocate() {
        if (_freeList.empty()) return nullptr;
        const Node node = _freeList.begin();
        _activeList.splice(_activeList.end(), _freeList, node);
        NoteActive(node, true);
        return *node;
    }

    /// An item that is not active in this pool is ignored.
    void Free(const T* obj) {
        if (const auto node = GetActiveListNode(obj)) FreeNode(*node);
    }
    void Free(const Item& obj) { Free(obj.get()); }

    void FreeOldest(int count) {
        for (; count > 0 && !_activeList.empty(); --count) FreeNode(_activeList.begin());
    }

    void FreeSome(const std::function<bool(const Item&)>& wantFreePred) {
        if (!wantFreePred) return;
        for (const Item& item : ActiveObjects()) {
            if (wantFreePred(item)) Free(item);
        }
    }

    void FreeAll() { FreeOldest(ActiveCount()); }

    /// Shrinking releases the free items first and then the active ones, the newest of each first.
    void SetSize(int newSize) {
        while (Size() < newSize) Add(_internalAlloc ? _internalAlloc() : nullptr);
        while (Size() > newSize && Size() > 0) ReleaseNewest(_freeList.empty() ? _activeList : _freeList);
    }

    /// Grows by a free item that was made elsewhere.
    void Add(Item item) { _freeList.push_back(std::move(item)); }

    /// Shrinks by this item, free or active, without the release function.
    void Remove(const T* obj) {
        Free(obj);
        _freeList.remove_if([obj](const Item& item) { return item.get() == obj; });
    }

private:
    using Node = typename List::iterator;

    static constexpr bool KnowsItsNode() { return std::derived_from<T, IObjectPoolFFItem<T>>; }

    std::optional<Node> GetActiveListNode(const T* obj) {
        if (!obj) return std::nullopt;
        if constexpr (KnowsItsNode()) {
            if (obj->_activeIn == this) return obj->_pObjectPoolListNode;
        } else {
            for (Node node = _activeList.begin(); node != _activeList.end(); ++node) {
                if (node->get() == obj) return node;
            }
        }
        return std::nullopt;
    }

    void NoteActive([[maybe_unused]] Node node, [[maybe_unused]] bool isActive) {
        if constexpr (KnowsItsNode()) {
            if (!*node) return;
            (*node)->_activeIn = isActive ? this : nullptr;
            (*node)->_pObjectPoolListNode = node;
        }
    }

    void FreeNode(Node node) {
        NoteActive(node, false);
        _freeList.splice(_freeList.end(), _activeList, node);
    }

    void ReleaseNewest(List& list) {
        NoteActive(std::prev(list.end()), false);
        const Item item = std::move(list.back());
        list.pop_back();
        if (_internalFree) _internalFree(item);
    }

    List _freeList;
    List _activeList;
    DInternalAlloc _internalAlloc;
    DInternalFree _internalFree;
};

/// A pool of items derived from `IObjectPoolFFItem`, which it frees in constant time.
template <class T>
class ObjectPoolFF : public ObjectPool<T> {
public:
    using ObjectPool<T>::ObjectPool;
};

}  // namespace KorviEngine
