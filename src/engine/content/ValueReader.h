#pragma once

#include <functional>
#include <string_view>

#include "engine/core/ValueView.h"

/// Sets described values from content JSON.
class ValueReader {
public:
    /// Finds what a reference such as "#id" or "./Child" names within the file being read.
    using FindLocal = std::function<EngineObject&(std::string_view reference)>;

    explicit ValueReader(FindLocal findLocal = nullptr) : _findLocal(std::move(findLocal)) {}

    void Read(const ValueView& value, const Json& json) const;
    /// Reads {field: value}, leaving out the key `except`.
    void ReadMembers(const ValueView& record, const Json& json, std::string_view except = {}) const;

private:
    void ReadMember(const ValueView& record, std::string_view name, const Json& json) const;
    void ReadRecord(const ValueView& record, const Json& json) const;
    void ReadList(const ValueView& list, const Json& json) const;
    void ReadReference(const ValueView& reference, const Json& json) const;
    EngineObject& Find(const TypeInfo& wanted, const Json& json) const;

    FindLocal _findLocal;
};
