#include "savedata/ValueTypeData.h"

#include <algorithm>

namespace {

using enum EValueType;

template <class Field>
const ValueTypeData* FindRow(Field ValueTypeData::*field, Field wanted) {
    static const ValueTypeData kRows[] = {
        ValueTypeData(UNKNOWN), ValueTypeData(INT),    ValueTypeData(FLOAT),
        ValueTypeData(STRING),  ValueTypeData(BOOL),   ValueTypeData(LONG),
        ValueTypeData(ULONG),   ValueTypeData(DOUBLE), ValueTypeData(DATE_TIME),
    };
    const auto* row = std::ranges::find(kRows, wanted, field);
    return row == std::end(kRows) ? nullptr : row;
}

}  // namespace

std::string_view ToString(EValueType valueType) {
    switch (valueType) {
        case NULL_: return "NULL";
        case INT: return "INT";
        case FLOAT: return "FLOAT";
        case STRING: return "STRING";
        case BOOL: return "BOOL";
        case LONG: return "LONG";
        case ULONG: return "ULONG";
        case DOUBLE: return "DOUBLE";
        case DATE_TIME: return "DATE_TIME";
        case UNKNOWN: break;
    }
    return "UNKNOWN";
}

const ValueTypeData* GetValueTypeData(EValueType valueType) { return FindRow(&ValueTypeData::_valueType, valueType); }

const ValueTypeData* GetValueTypeData(std::string_view serializedValueTypeid) {
    return FindRow(&ValueTypeData::_serializedTypeId, serializedValueTypeid);
}
