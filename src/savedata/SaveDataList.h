/*
 * Keeps a list of items in memory and stores it as one separated text. Access goes through
 * Loaded(), which on first use subscribes to the facade's load and save events and reads the text
 * if the facade has already loaded. Changes touch the vector alone; SaveList turns it into text
 * when the facade saves. LoadList rebuilds the items from the text that the SaveDataValue holds,
 * and waits if the group is not ready.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/extensions/CollectionExtensions.h"
#include "foundation/extensions/TextExtensions.h"
#include "foundation/misc/Lifetime.h"
#include "savedata/SaveDataGroup.h"
#include "savedata/SaveDataValue.h"

namespace KorviEngine::SaveData {

/// An item's text when no callback gives one.
template <class T>
std::string OwnText(const T& item, const std::string& nullStr) {
    // Pointers and optionals are unwrapped first, at any depth, and an empty one gives nullStr.
    if constexpr (requires { *item; }) {
        return item ? OwnText(*item, nullStr) : nullStr;
    } else if constexpr (requires { item.first, item.second; }) {
        // An empty part of a pair becomes empty text, not nullStr. Parts that read 1 and 2 give
        // "[1, 2]".
        return '[' + OwnText(item.first, "") + ", " + OwnText(item.second, "") + ']';
    } else {
        return Extensions::TextOf(item);
    }
}

/// A list that is stored as one text, "a;b;", under one key. It loads itself on first use and after each load of the
/// save facade, and writes itself at each save. Nothing is escaped, and an item whose text is empty is lost.
template <class ItemT>
class SaveDataList {
public:
    using DItemToString = std::function<std::string(const ItemT& item)>;
    using DTryParseItem = std::function<std::optional<ItemT>(std::string_view str)>;

    static constexpr char LOG_TAG[] = "[SaveDataList] ";
    static constexpr char DEFAULT_ITEM_SEPARATOR = ';';
    static constexpr char DEFAULT_NULL_STR[] = "null";

    // Nothing is read or subscribed here. A list that is never used therefore leaves its stored
    // text alone. Without itemToString the items are written by OwnText.
    SaveDataList(std::string key, DTryParseItem tryParseItem, DItemToString itemToString = nullptr,
                 char separator = DEFAULT_ITEM_SEPARATOR, std::string nullStr = DEFAULT_NULL_STR,
                 SaveDataGroup* group = nullptr)
        : SaveDataList(std::move(key), group, separator, std::move(nullStr)) {
        SetItemStringFunctions(std::move(tryParseItem), std::move(itemToString));
    }

    SaveDataList(std::string key, std::string groupID, DTryParseItem tryParseItem, DItemToString itemToString = nullptr,
                 char separator = DEFAULT_ITEM_SEPARATOR, std::string nullStr = DEFAULT_NULL_STR)
        : SaveDataList(std::move(key), std::move(groupID), separator, std::move(nullStr)) {
        SetItemStringFunctions(std::move(tryParseItem), std::move(itemToString));
    }

    // The subscriptions hold this object's address, so a copy would not receive the events.
    SaveDataList(const SaveDataList&) = delete;
    SaveDataList& operator=(const SaveDataList&) = delete;

    virtual ~SaveDataList() {
        // An unused list has no subscriptions to undo.
        if (!_isInitialized) return;
        SaveDataFacade::_pOnLoaded().Unsubscribe(this);
        SaveDataFacade::_pOnSave().Unsubscribe(this);
    }

    int Count() { return static_cast<int>(Loaded().size()); }
    // Counts as a use, so it triggers the first load before it answers false.
    bool IsReadOnly() { return Loaded(), false; }
    const ItemT& At(int index) { return *Position(index); }
    bool Contains(const ItemT& item) { return IndexOf(item) >= 0; }

    /// -1 when it is not there.
    int IndexOf(const ItemT& item) { return CollectionExtensions::IndexOf(Loaded(), item); }

    /// A copy, so that a walk may change the list.
    virtual std::vector<ItemT> Items() { return Loaded(); }

    void CopyTo(std::span<ItemT> array, int arrayIndex) {
        // The signed size lets the difference go below zero instead of wrapping. An array of 5
        // with arrayIndex 3 has room for 2 items, and a third throws.
        if (arrayIndex < 0 || std::ssize(array) - arrayIndex < Count()) throw ArgumentError("The items do not fit");
        std::ranges::copy(Items(), array.begin() + arrayIndex);
    }

    // Goes through Insert, as Remove goes through RemoveAt, so an override of those sees these
    // calls too.
    void Add(const ItemT& item) { Insert(Count(), item); }
    virtual void Insert(int index, const ItemT& item) {
        // The end is a valid place to insert but not a valid Position, hence the separate case.
        Loaded().insert(index == Count() ? _listImpl.end() : Position(index), item);
    }
    virtual void Set(int index, const ItemT& item) { *Position(index) = item; }
    virtual void RemoveAt(int index) { Loaded().erase(Position(index)); }

    bool Remove(const ItemT& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    virtual void Clear() { Loaded().clear(); }

    /// Empties the list and deletes its key, without a save.
    virtual void Delete() {
        // Bypasses Loaded(), so deleting does not cause a first load.
        _listImpl.clear();
        _saveDataString.Delete();
    }

protected:
    /// `group` is a group or its id.
    template <class Group>
    SaveDataList(std::string key, Group group, char separator, std::string nullStr)
        : _saveDataString(std::move(key), SaveDataFacade::GetString, SaveDataFacade::SetString, std::string(),
                          std::move(group)),
          _itemSeparator(separator),
          _nullStr(std::move(nullStr)) {}

    void SetItemStringFunctions(DTryParseItem tryParseItem, DItemToString itemToString) {
        _tryParseItem = std::move(tryParseItem);
        _itemToString = std::move(itemToString);
    }

    void CheckInitLoad() {
        // The flag is set before loading, because LoadList calls Clear and AddLoaded, which come
        // back here through Loaded() and would otherwise recurse without end.
        if (std::exchange(_isInitialized, true)) return;
        SaveDataFacade::_pOnLoaded().Subscribe(this, _lifetime.Bind([this] { LoadList(); }));
        SaveDataFacade::_pOnSave().Subscribe(this, _lifetime.Bind([this] { SaveList(); }));
        // If the facade has loaded before this first use, that event is already over, so the list
        // reads now.
        if (SaveDataFacade::_pHasLoaded()) LoadList();
    }

    /// Takes in an item that was read from the stored text.
    virtual void AddLoaded(const ItemT& item) { Add(item); }

    const std::string& _pNullStr() const { return _nullStr; }

private:
    std::vector<ItemT>& Loaded() {
        CheckInitLoad();
        return _listImpl;
    }

    auto Position(int index) {
        // Count() loads the list first. The iterator returned is valid until the vector next
        // changes.
        if (index < 0 || index >= Count()) throw IndexError("Index was out of range");
        return _listImpl.begin() + index;
    }

    void SaveList() {
        if (!_hasLoaded) return;
        std::string text;
        for (const ItemT& item : _listImpl)
            text += (_itemToString ? _itemToString(item) : OwnText(item, _nullStr)) + _itemSeparator;
        _saveDataString._pValue(text);
    }

    /// A group that is still taking on its backend reads as empty, whatever is stored.
    bool DeferUntilGroupLoads() {
        SaveDataGroup* group = _saveDataString._pGroup();
        // The global group is null and is not waited for, nor is a group without a backend. The
        // callback runs LoadList again, which repeats this check.
        const bool isPending = group && group->_pBackend() && (!group->_pKeyList() || group->_pIsMigrating());
        if (isPending) group->_OnNextLoaded.Subscribe(_lifetime.Bind([this] { LoadList(); }));
        return isPending;
    }

    void LoadList() {
        if (DeferUntilGroupLoads()) return;
        // Stays false if the parser is missing or throws, so a half-read list is not saved over
        // the stored text.
        _hasLoaded = false;
        Clear();
        const std::vector<std::string> pieces = Text::Split(_saveDataString._pValue(), _itemSeparator);
        for (size_t i = 0; i < pieces.size(); ++i) {
            // Skips the empty piece after the last separator, and empty ones between: "1;;2;"
            // gives two items.
            if (pieces[i].empty()) continue;
            if (!_tryParseItem) throw NullReferenceError(std::string(LOG_TAG) + "No parser for the items");
            const std::optional<ItemT> item = _tryParseItem(pieces[i]);
            if (!item) Log::Error("{}LoadList: Failed to parse item {}: {}", LOG_TAG, i, pieces[i]);
            // An item that fails to parse is replaced by a default one, so those after it keep
            // their positions: "1;x;3;" read as ints gives 1, 0, 3.
            AddLoaded(item ? *item : ItemT{});
        }
        _hasLoaded = true;
    }

    std::vector<ItemT> _listImpl;
    SaveDataValue<std::string> _saveDataString;
    char _itemSeparator;
    // Used for writing alone; turning it back into an empty item is up to the parser.
    std::string _nullStr;
    DItemToString _itemToString;
    DTryParseItem _tryParseItem;
    bool _isInitialized = false;
    /// Until the stored text has been read, a save must not write over it.
    bool _hasLoaded = false;
    Lifetime _lifetime;
};

}  // namespace KorviEngine::SaveData
