#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <optional>
#include <type_traits>
#include <utility>

/// What `PlayerPrefsValue` and `SaveDataValue` share: the last value read or written, and the default.
template <class ValueT>
class ValueCache {
public:
    using DGetDefaultValue = std::function<ValueT()>;

    explicit ValueCache(ValueT defaultValue) : _defaultValue(std::move(defaultValue)) {}

    template <std::invocable GetDefault>
    explicit ValueCache(GetDefault getDefaultValue) : _getDefaultValue(std::move(getDefaultValue)) {}

    ValueT _pDefaultValue() const { return _getDefaultValue ? _getDefaultValue() : _defaultValue; }

    template <class Read>
    const ValueT& GetOrRead(Read read) {
        if (!_value) _value = read();
        return *_value;
    }

    /// False when the cache holds this value already.
    bool Replace(const ValueT& value) {
        if (_value && IsSame(*_value, value)) return false;
        _value = value;
        return true;
    }

    void Drop() { _value.reset(); }

private:
    static bool IsSame(const ValueT& a, const ValueT& b) {
        if constexpr (std::is_floating_point_v<ValueT>) {
            if (std::isnan(a) && std::isnan(b)) return true;
        }
        return a == b;
    }

    std::optional<ValueT> _value;
    ValueT _defaultValue{};
    DGetDefaultValue _getDefaultValue;
};
