#pragma once

#include <functional>
#include <string>

#include "engine/core/Errors.h"
#include "savedata/SaveDataFacade.h"
#include "savedata/ValueCache.h"

/// A typed value under one key of a save group. It reads once, so neither a later load nor what others write under
/// its key reaches it; it writes only a value that differs from the one it holds.
///
///     SaveDataValue<int> best{"Best", SaveDataFacade::GetInt, SaveDataFacade::SetInt, 0, "SCORES"};
template <class ValueT>
class SaveDataValue {
public:
    using DGetValue = std::function<ValueT(const std::string& key, const ValueT& defaultValue, SaveDataGroup* group)>;
    using DSetValue = std::function<void(const std::string& key, const ValueT& value, SaveDataGroup* group)>;
    using DGetDefaultValue = typename ValueCache<ValueT>::DGetDefaultValue;

    static constexpr const char* LOG_TAG = "[SaveDataValue] ";

    /// `defaultValue` is a value, or a function that gives one. No group means the global one. `saveOnSet` runs a
    /// whole save after every change.
    template <class Default = ValueT>
    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, Default defaultValue,
                  SaveDataGroup* group = nullptr, bool saveOnSet = false)
        : _group(group),
          _cache(std::move(defaultValue)),
          _key(std::move(key)),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet) {}

    /// Finds or creates the named group on first use.
    template <class Default = ValueT>
    SaveDataValue(std::string key, DGetValue getValue, DSetValue setValue, Default defaultValue, std::string groupID,
                  bool saveOnSet = false)
        : SaveDataValue(std::move(key), std::move(getValue), std::move(setValue), std::move(defaultValue), nullptr,
                        saveOnSet) {
        _groupID = std::move(groupID);
    }

    const ValueT& _pValue() const {
        return _cache.GetOrRead([this] { return Read(); });
    }

    void _pValue(const ValueT& value) {
        if (!_cache.Replace(value)) return;
        if (!_setValue) throw NullReferenceError(LOG_TAG + ("No setter for " + _key));
        _setValue(_key, value, _pGroup());
        if (_saveOnSet) SaveDataFacade::Save();
    }

    void Delete() {
        _cache.Drop();
        SaveDataFacade::DeleteKey(_key, _pGroup());
        if (_saveOnSet) SaveDataFacade::Save();
    }

    /// Null for the global group.
    SaveDataGroup* _pGroup() const {
        if (!_group && !_groupID.empty()) _group = SaveDataFacade::FindOrCreateSaveDataGroup(_groupID);
        return _group;
    }

private:
    ValueT Read() const {
        if (!SaveDataFacade::HasKey(_key, _pGroup())) return _cache._pDefaultValue();
        if (!_getValue) throw NullReferenceError(LOG_TAG + ("No getter for " + _key));
        return _getValue(_key, _cache._pDefaultValue(), _group);
    }

    std::string _groupID;
    mutable SaveDataGroup* _group;
    mutable ValueCache<ValueT> _cache;
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    bool _saveOnSet;
};
