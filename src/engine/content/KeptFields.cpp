/*
 * Holds each unknown field as its own copy of the JSON, and finds those for a given place by
 * scanning in order.
 */
#include "engine/content/KeptFields.h"

#include <nlohmann/json.hpp>

void KeptFields::Keep(std::string_view after, std::string_view name, const Json& value) {
    _fields.push_back({std::string(after), std::string(name), std::make_shared<const Json>(value)});
}

void KeptFields::AppendAfter(std::string_view after, Json& object) const {
    for (const Field& field : _fields) {
        if (field.after == after) object[field.name] = *field.value;
    }
}
