/*
 * Keeps the same pairs twice: in the base list, whose order is that of the stored text, and in an
 * ordered map for lookup by key. Changes go through overrides that update both, so each key occurs
 * once in either. Reads go through Dictionary(), which makes sure that the stored list has been
 * loaded before the map is used. Pairs from the stored text arrive through AddLoaded, which skips
 * those that cannot be added.
 */
#pragma once

#include <utility>

#include "engine/core/OrderedMap.h"
#include "savedata/SaveDataList.h"

namespace KorviEngine::SaveData {

/// A dictionary that is stored as a list of pairs, "3:1;7:2;". A key that is written again moves to the end of the
/// stored text, but keeps its place among the keys.
template <class KeyT, class ValueT>
class SaveDataDictionary : public SaveDataList<std::pair<KeyT, ValueT>> {
    using List = SaveDataList<std::pair<KeyT, ValueT>>;

public:
    using Pair = std::pair<KeyT, ValueT>;
    using DKeyToString = std::function<std::string(const KeyT& key)>;
    using DValueToString = std::function<std::string(const ValueT& value)>;
    using DTryParseKey = std::function<std::optional<KeyT>(std::string_view str)>;
    using DTryParseValue = std::function<std::optional<ValueT>(std::string_view str)>;

    static constexpr char LOG_TAG[] = "[SaveDataDictionary] ";
    static constexpr char DEFAULT_KEY_VALUE_SEPARATOR = ':';

    // The two parse functions are called without a test and must be set. The two text functions
    // may be null, in which case OwnText does the conversion.
    SaveDataDictionary(std::string key, DTryParseKey tryParseKey, DTryParseValue tryParseValue,
                       DKeyToString keyToString = nullptr, DValueToString valueToString = nullptr,
                       char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = List::DEFAULT_ITEM_SEPARATOR,
                       std::string nullStr = List::DEFAULT_NULL_STR, SaveDataGroup* group = nullptr)
        : List(std::move(key), group, keyValuePairSeparator, std::move(nullStr)) {
        Construct(tryParseKey, tryParseValue, keyToString, valueToString, keyValueSeparator);
    }

    SaveDataDictionary(std::string key, std::string groupID, DTryParseKey tryParseKey, DTryParseValue tryParseValue,
                       DKeyToString keyToString = nullptr, DValueToString valueToString = nullptr,
                       char keyValueSeparator = DEFAULT_KEY_VALUE_SEPARATOR,
                       char keyValuePairSeparator = List::DEFAULT_ITEM_SEPARATOR,
                       std::string nullStr = List::DEFAULT_NULL_STR)
        : List(std::move(key), std::move(groupID), keyValuePairSeparator, std::move(nullStr)) {
        Construct(tryParseKey, tryParseValue, keyToString, valueToString, keyValueSeparator);
    }

    bool ContainsKey(const KeyT& key) { return Dictionary().Contains(key); }
    /// Throws `IndexError` for a key that is not there.
    const ValueT& GetValue(const KeyT& key) { return Dictionary().At(key); }
    std::optional<ValueT> TryGetValue(const KeyT& key) {
        // The test comes first because GetValue throws for a key that is not there.
        return ContainsKey(key) ? std::optional(GetValue(key)) : std::nullopt;
    }

    std::vector<KeyT> Keys() { return Dictionary().Keys(); }
    // A braced list is evaluated from left to right, so Dictionary() has finished any loading
    // before end() is taken. The pairs come in the order of the keys, not in that of the stored
    // text.
    std::vector<Pair> Items() override { return {Dictionary().begin(), _dictImpl.end()}; }

    std::vector<ValueT> Values() {
        std::vector<ValueT> values;
        for (const Pair& pair : Dictionary()) values.push_back(pair.second);
        return values;
    }

    using List::Add;
    /// Throws `ArgumentError` for a key that is there already.
    void Add(const KeyT& key, const ValueT& value) { Add({key, value}); }

    // The arguments are copies, because a reference obtained from GetValue would point into the
    // very data that is changed below.
    void SetValue(KeyT key, ValueT value) {
        if (!ContainsKey(key)) return Add(key, value);
        // The base versions are called on purpose: the override would also drop the key from the
        // map and lose its place. With "3:1;7:2;", setting 3 to 5 stores "7:2;3:5;", while Keys()
        // still gives 3 and then 7.
        List::RemoveAt(PositionOf(key));
        List::Insert(this->Count(), {key, value});
        _dictImpl.Set(key, value);
    }

    using List::Remove;
    bool Remove(const KeyT& key) {
        if (!ContainsKey(key)) return false;
        RemoveAt(PositionOf(key));
        return true;
    }

    void Insert(int index, const Pair& pair) override {
        // Checked before either copy changes, so a refused pair leaves both as they were. The
        // index counts for the list alone.
        if (!IsFree(pair.first)) throw ArgumentError("The key is absent, or has been added already");
        List::Insert(index, pair);
        _dictImpl.Set(pair.first, pair.second);
    }

    void Set(int index, const Pair& pair) override {
        // A pair may keep its own key but not take one from another position. With "3:1;7:2;",
        // setting index 0 to 3:9 works, and 7:9 throws before anything is removed.
        if (this->At(index).first != pair.first && !IsFree(pair.first))
            throw ArgumentError("The key is absent, or has been added already");
        // The argument may refer to the very item that is removed next, so it is copied first.
        const Pair replacement = pair;
        RemoveAt(index);
        Insert(index, replacement);
    }

    void RemoveAt(int index) override {
        // The map goes first, since the key is found through the list, and after the list's
        // removal the index would name another pair or none.
        _dictImpl.Remove(this->At(index).first);
        List::RemoveAt(index);
    }

    void Clear() override {
        List::Clear();
        _dictImpl.Clear();
    }

    void Delete() override {
        List::Delete();
        _dictImpl.Clear();
    }

private:
    // Builds the two conversions between a pair and its text from those for the key and the value,
    // and hands them to the list. They hold their own copies of the functions and the separator,
    // as they are used long after this call.
    void Construct(DTryParseKey tryParseKey, DTryParseValue tryParseValue, DKeyToString keyToString,
                   DValueToString valueToString, char separator) {
        const auto tryParsePair = [=](std::string_view text) -> std::optional<Pair> {
            // The first separator splits, so a value may contain it but a key's text must not:
            // "3:a:b" gives the key "3" and the value "a:b". The value is not parsed if the key
            // fails.
            const size_t split = text.find(separator);
            const std::optional<KeyT> key = split == text.npos ? std::nullopt : tryParseKey(text.substr(0, split));
            const std::optional<ValueT> value = key ? tryParseValue(text.substr(split + 1)) : std::nullopt;
            return value ? std::optional(Pair{*key, *value}) : std::nullopt;
        };
        const auto pairToString = [=, nullStr = this->_pNullStr()](const Pair& pair) {
            return (keyToString ? keyToString(pair.first) : OwnText(pair.first, nullStr)) + separator +
                   (valueToString ? valueToString(pair.second) : OwnText(pair.second, nullStr));
        };
        this->SetItemStringFunctions(tryParsePair, pairToString);
    }

    // The way to the map for all lookups. Reading _dictImpl directly before the load would show it
    // empty.
    OrderedMap<KeyT, ValueT>& Dictionary() {
        this->CheckInitLoad();
        return _dictImpl;
    }

    /// By the key alone, since a value need not equal itself.
    int PositionOf(const KeyT& key) {
        // The loop has no end test, so the key must be present. Both callers make sure of that
        // with ContainsKey, which also triggers the load.
        int index = 0;
        while (this->At(index).first != key) ++index;
        return index;
    }

    bool IsFree(const KeyT& key) {
        // Applies to key types such as std::optional, whose empty state is not accepted as a key.
        // For types without has_value, the block is left out at compile time.
        if constexpr (requires { key.has_value(); }) {
            if (!key) return false;
        }
        return !ContainsKey(key);
    }

    // Skips a bad pair where Insert would throw, so that it does not stop the rest from loading.
    // Of "3:1;3:4;" the first pair stays.
    void AddLoaded(const Pair& pair) override {
        if (IsFree(pair.first)) return Add(pair);
        Log::Error("{}LoadList: Skipped a pair whose key is absent or repeated", LOG_TAG);
    }

    // Holds the same pairs as the list, though SetValue can make the order differ. A change to one
    // without the other would break PositionOf, which relies on a known key being in the list.
    OrderedMap<KeyT, ValueT> _dictImpl;
};

}  // namespace KorviEngine::SaveData
