#pragma once

#include <string_view>

/// The type with which a save key was last written. A key that was only found in the backend is `UNKNOWN`.
enum class EValueType { UNKNOWN = -1, NULL_, INT, FLOAT, STRING, BOOL, LONG, ULONG, DOUBLE, DATE_TIME };

std::string_view ToString(EValueType valueType);

/// A value type and the id under which key lists store it.
struct ValueTypeData {
    explicit ValueTypeData(EValueType valueType) : ValueTypeData(valueType, ToString(valueType)) {}
    ValueTypeData(EValueType valueType, std::string_view serializedTypeId)
        : _valueType(valueType), _serializedTypeId(serializedTypeId) {}

    EValueType _valueType;
    std::string_view _serializedTypeId;
};

/// Null for `NULL_`, and for an id that names no type.
const ValueTypeData* GetValueTypeData(EValueType valueType);
const ValueTypeData* GetValueTypeData(std::string_view serializedValueTypeid);
