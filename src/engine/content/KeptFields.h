#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"

/// The fields of a saved record that this version does not know, as they were read, so that a record written again
/// loses none of what a newer version put in it. A record holds one as run-time state; each kept field goes back
/// behind the known field that it followed.
class KeptFields {
public:
    void Clear() { _fields.clear(); }
    bool IsEmpty() const { return _fields.empty(); }

    /// `after` is the known field before it in the text, or empty at the start.
    void Keep(std::string_view after, std::string_view name, const Json& value);
    /// Appends to `object` the fields that followed `after`, in their order.
    void AppendAfter(std::string_view after, Json& object) const;

private:
    struct Field {
        std::string after;
        std::string name;
        /// Shared by the copies of the record, which never change it.
        std::shared_ptr<const Json> value;
    };

    std::vector<Field> _fields;
};
