/*
 * Resizes, copies, searches and edits lists, and picks random elements from them. Much of it rests
 * on a few functions: IndexOf serves Contains, Remove and the GetRandom that excludes an element,
 * while FindAll runs on ForEach and supplies the GetRandom that takes a predicate. Concat, Add and
 * Push leave their arguments alone and return a new vector. Null is handled in two ways: the
 * SetCount family throws, whereas CloneTo, SafeClear and SafeCopyTo do nothing and ToArray returns
 * an empty optional.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>
#include <string_view>
#include <vector>

#include "engine/core/Random.h"

/// Operations on anything with a size and an index operator. A list that may be null is taken by pointer.
namespace CollectionExtensions {

template <class List>
using Element = std::ranges::range_value_t<List>;
/// Is told the index of the element concerned.
using IndexCallback = std::function<void(int)>;

void RequireList(const void* list);
void RequireNonNegative(std::string_view parameter, int value);
void LogNullArray();

/// Grows and shrinks at the end, one element at a time, so that each callback sees a consistent list.
template <class List>
void SetCountAtLeast(List* list, int countAtLeast, Element<List> value = {}, const IndexCallback& onPreAdd = {},
                     const IndexCallback& onAdded = {}) {
    RequireList(list);
    while (std::ssize(*list) < countAtLeast) {
        // Both callbacks get the index of the new element: growing from 2 to 3 calls each with 2,
        // first while the size is 2 and then when it is 3.
        if (onPreAdd) onPreAdd(static_cast<int>(list->size()));
        list->push_back(value);
        if (onAdded) onAdded(static_cast<int>(list->size()) - 1);
    }
}

template <class List>
void SetCountAtMost(List* list, int countAtMost, const IndexCallback& onPreRemove = {},
                    const IndexCallback& onRemoved = {}) {
    RequireList(list);
    RequireNonNegative("countAtMost", countAtMost);
    while (std::ssize(*list) > countAtMost) {
        if (onPreRemove) onPreRemove(static_cast<int>(list->size()) - 1);
        // Checked again because the callback may have emptied the list itself, and `pop_back` on
        // an empty vector is undefined.
        if (list->empty()) return;
        list->pop_back();
        if (onRemoved) onRemoved(static_cast<int>(list->size()));
    }
}

template <class List>
void SetCount(List* list, int count, Element<List> defaultValue = {}, const IndexCallback& onPreAdd = {},
              const IndexCallback& onAdded = {}, const IndexCallback& onPreRemove = {},
              const IndexCallback& onRemoved = {}) {
    RequireList(list);
    // Checked before either step, so a negative count throws with the list unchanged.
    RequireNonNegative("count", count);
    // This call can only add and the next only remove: a list of 5 set to 3 passes through here
    // untouched and then loses two.
    SetCountAtLeast(list, count, std::move(defaultValue), onPreAdd, onAdded);
    SetCountAtMost(list, count, onPreRemove, onRemoved);
}

template <class List, class Target>
void CloneTo(const List& thisList, Target* toList) {
    // Assigning a vector from its own iterators is undefined, hence the identity test. Comparing
    // as `const void*` allows the two list types to differ.
    if (toList && static_cast<const void*>(toList) != &thisList)
        toList->assign(std::begin(thisList), std::end(thisList));
}

template <class List, class Other>
[[nodiscard]] std::vector<Element<List>> Concat(const List& targ, const Other& other) {
    std::vector<Element<List>> joined(std::begin(targ), std::end(targ));
    joined.insert(joined.end(), std::begin(other), std::end(other));
    return joined;
}

template <class List, class Other>
[[nodiscard]] std::vector<Element<List>> Add(const List& targ, const Other& others) {
    return Concat(targ, others);
}

template <class List>
[[nodiscard]] std::vector<Element<List>> Push(const List& targ, const Element<List>& item) {
    return Concat(targ, std::initializer_list<Element<List>>{item});
}

template <class List>
std::optional<std::vector<Element<List>>> ToArray(
    const List* src, const std::function<Element<List>(const Element<List>&)>& cloneElemFn = {}) {
    // An empty optional tells a null list from one with no elements, which gives an empty vector.
    if (!src) return std::nullopt;
    std::vector<Element<List>> array(std::begin(*src), std::end(*src));
    if (cloneElemFn) std::ranges::transform(array, array.begin(), cloneElemFn);
    return array;
}

template <class List, class T>
int IndexOf(const List& targ, const T& item) {
    // A linear search with `==` that stops at the first match, so duplicates further on are not
    // seen.
    const auto found = std::find(std::begin(targ), std::end(targ), item);
    return found == std::end(targ) ? -1 : static_cast<int>(std::distance(std::begin(targ), found));
}

template <class List, class T>
bool Contains(const List& targ, const T& item) {
    return IndexOf(targ, item) != -1;
}

/// First, Last and GetRandom give the element type's default when there is nothing to give.
template <class List>
Element<List> First(const List& targ) {
    return std::size(targ) == 0 ? Element<List>{} : targ[0];
}

template <class List>
Element<List> Last(const List& targ) {
    return std::size(targ) == 0 ? Element<List>{} : targ[std::size(targ) - 1];
}

/// Also visits what the action appends.
template <class List>
void ForEach(const List& thisList, const std::function<void(Element<List>)>& elementAction) {
    // The size is read on every pass, which is how appended elements get their turn. The action
    // receives a copy, so its argument survives if the list reallocates meanwhile.
    for (int i = 0; elementAction && i < std::ssize(thisList); ++i) elementAction(thisList[i]);
}

template <class List>
std::vector<Element<List>> FindAll(const List& thisList,
                                   const std::function<bool(const Element<List>&)>& elementMatch = {}) {
    std::vector<Element<List>> found;
    ForEach(thisList, [&](Element<List> element) {
        if (!elementMatch || elementMatch(element)) found.push_back(std::move(element));
    });
    return found;
}

template <class List>
Element<List> GetRandom(const List& list) {
    // Passing the size as the limit relies on Range leaving out its upper bound.
    return std::size(list) == 0 ? Element<List>{} : list[Random::Range(0, static_cast<int>(std::size(list)))];
}

// The constraint admits a real `bool` only, so an int or a pointer is not converted into the flag
// and can reach the overload that excludes an element.
template <class List>
Element<List> GetRandom(List& list, std::same_as<bool> auto doRemove) {
    if (!doRemove || list.empty()) return GetRandom(list);
    const auto chosen = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    // Moved out before the erase, which shifts later elements down over this slot.
    Element<List> element = std::move(*chosen);
    list.erase(chosen);
    return element;
}

/// Leaves out only the first occurrence of `excluding`.
template <class List>
Element<List> GetRandom(const List& list, const Element<List>& excluding) {
    const int excluded = IndexOf(list, excluding);
    const int count = static_cast<int>(std::size(list));
    if (excluded < 0) return GetRandom(list);
    // Starts just past the excluded index and wraps round. With 4 elements and index 1 excluded,
    // the draw is 0 to 2 and gives index 2, 3 or 0. A single element is the excluded one, so the
    // default is returned.
    return count == 1 ? Element<List>{} : list[(excluded + 1 + Random::Range(0, count - 1)) % count];
}

template <class List>
Element<List> GetRandom(const List& targ, std::predicate<const Element<List>&> auto predicate) {
    // Draws from a copy of the matches, each equally placed in it; no match gives the default
    // element.
    return GetRandom(FindAll(targ, predicate));
}

/// Removes one occurrence for each of `items`.
template <class List, class Items>
void Remove(List& targ, const Items& items) {
    // FindAll without a predicate copies `items`, so a list can be passed as its own `items` while
    // it is being erased from. Taking {1} from {1, 1, 2} leaves {1, 2}.
    for (const auto& item : FindAll(items)) {
        if (const int index = IndexOf(targ, item); index >= 0) targ.erase(targ.begin() + index);
    }
}

template <class List>
void SafeClear(List* list) {
    if (list) list->clear();
}

/// Copies as much as both sides have room for.
template <class List, class Array>
void SafeCopyTo(const List* thisList, int thisStartIdx, Array* toArray, int toStartIdx, int count) {
    if (!thisList || !toArray || thisStartIdx < 0 || toStartIdx < 0) return;
    // From index 3 of 5 elements into 10 free slots, the room is 2, so a count of 4 copies 2. A
    // start beyond the end makes the room negative and nothing is copied.
    const auto room = std::min(std::ssize(*thisList) - thisStartIdx, std::ssize(*toArray) - toStartIdx);
    for (int i = 0; i < count && i < room; ++i) (*toArray)[toStartIdx + i] = (*thisList)[thisStartIdx + i];
}

/// New slots take `value`.
template <class T>
void SetLength(std::optional<std::vector<T>>& array, int length, std::type_identity_t<T> value = {},
               bool instantiateIfNull = true) {
    // This comes before the length check, so a null array that may not be created is logged even
    // when the length is negative.
    if (!array && !instantiateIfNull) return LogNullArray();
    RequireNonNegative("length", length);
    if (!array) array.emplace();
    // Shrinking drops elements from the end, and those that remain keep their values.
    array->resize(length, value);
}

}  // namespace CollectionExtensions

namespace KorviEngine::ReadOnlyListExtensions {

using CollectionExtensions::FindAll;
using CollectionExtensions::ForEach;

}  // namespace KorviEngine::ReadOnlyListExtensions
