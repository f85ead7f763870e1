#pragma once

#include <functional>
#include <string>

#include "engine/core/ValueView.h"

/// A way to a value, which is walked anew for each look, so that it keeps nothing alive and never dangles. The values
/// of fields named like keys, tokens, secrets and passwords are never put into text.
class BrowsedValue {
public:
    using Finder = std::function<ValueView()>;

    BrowsedValue() = default;
    explicit BrowsedValue(EngineObject& object);
    /// `find` gives an empty view once the value has gone.
    explicit BrowsedValue(Finder find) : _find(std::move(find)) {}

    /// Empty when the value has gone.
    ValueView Get() const { return _find ? _find() : ValueView(); }
    BrowsedValue Field(std::string_view name) const;
    BrowsedValue Element(int index) const;
    std::string ToString() const;

private:
    BrowsedValue Step(const std::function<ValueView(const ValueView&)>& step, bool isSecret) const;

    Finder _find;
    bool _isSecret = false;
};
