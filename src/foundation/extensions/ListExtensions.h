#pragma once

#include <vector>

#include "engine/core/Types.h"
#include "foundation/extensions/CollectionExtensions.h"

namespace Extensions {

template <class T, std::ranges::range Sequence>
void Add(std::vector<T>& list, const Sequence& elements) {
    list = CollectionExtensions::Concat(list, elements);
}

template <class T>
void AddExclusive(std::vector<T>& targ, const std::type_identity_t<T>& item) {
    if (!CollectionExtensions::Contains(targ, item)) targ.push_back(item);
}

template <class List>
void Shuffle(List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        std::iter_swap(std::begin(list) + i, std::begin(list) + Random::Range(0, i + 1));
    }
}

/// One of the enumeration's described members.
template <class T>
requires std::is_enum_v<T> T GetRandom() {
    return static_cast<T>(CollectionExtensions::GetRandom(TypeOf<T>().enumerators).value);
}

template <class T>
[[nodiscard]] std::vector<T> SetLength(std::vector<T> targ, int length) {
    CollectionExtensions::RequireNonNegative("length", length);
    targ.resize(length);
    return targ;
}

template <class Dictionary, class Action>
void EnumerateDictionary(const Dictionary& dict, Action&& action) {
    for (const auto& [key, value] : dict) action(key, value);
}

/// Whether `type` is a base of `target`; no type is its own base.
inline bool Is(const TypeInfo& target, const TypeInfo& type) { return target.base && target.base->IsA(type); }

}  // namespace Extensions
