#pragma once

#include <functional>
#include <string>

#include "engine/core/Errors.h"
#include "savedata/PlayerPrefsUtils.h"
#include "savedata/ValueCache.h"

/// A typed value under one raw key of the key-value store, outside the save groups. It reads the store once, so it
/// does not see what others write under its key later; it writes only a value that differs from the one it holds.
///
///     PlayerPrefsValue<bool> seen{"SEEN", PlayerPrefsUtils::GetBool, PlayerPrefsUtils::SetBool, false};
template <class ValueT>
class PlayerPrefsValue {
public:
    using DGetValue = std::function<ValueT(const std::string& key, const ValueT& defaultValue)>;
    using DSetValue = std::function<void(const std::string& key, const ValueT& value)>;
    using DGetDefaultValue = typename ValueCache<ValueT>::DGetDefaultValue;

    static constexpr const char* LOG_TAG = "[PlayerPrefsValue] ";

    /// `defaultValue` is a value, or a function that gives one. `saveOnSet` flushes the store after every change.
    template <class Default = ValueT>
    PlayerPrefsValue(std::string key, DGetValue getValue, DSetValue setValue, Default defaultValue,
                     bool saveOnSet = false)
        : _cache(std::move(defaultValue)),
          _key(std::move(key)),
          _getValue(std::move(getValue)),
          _setValue(std::move(setValue)),
          _saveOnSet(saveOnSet) {}

    const ValueT& _pValue() const {
        return _cache.GetOrRead([this] { return Read(); });
    }

    void _pValue(const ValueT& value) {
        if (!_cache.Replace(value)) return;
        if (!_setValue) throw NullReferenceError(LOG_TAG + ("No setter for " + _key));
        _setValue(_key, value);
        if (_saveOnSet) PlayerPrefsUtils::Flush();
    }

    void Delete() {
        _cache.Drop();
        PlayerPrefsUtils::DeleteKey(_key);
        if (_saveOnSet) PlayerPrefsUtils::Flush();
    }

private:
    ValueT Read() const {
        if (!PlayerPrefsUtils::HasKey(_key)) return _cache._pDefaultValue();
        if (!_getValue) throw NullReferenceError(LOG_TAG + ("No getter for " + _key));
        return _getValue(_key, _cache._pDefaultValue());
    }

    mutable ValueCache<ValueT> _cache;
    std::string _key;
    DGetValue _getValue;
    DSetValue _setValue;
    bool _saveOnSet;
};
