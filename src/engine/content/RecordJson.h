#pragma once

#include <string>
#include <string_view>

#include "engine/core/ValueView.h"

/// Saved records as JSON text: an object whose keys are the serialised fields' names, enumerations as numbers.
namespace RecordJson {

std::string WriteValue(const ValueView& record);

/// Sets the fields that the text has, and ignores keys that the record lacks. Throws `FormatError` for anything else:
/// bad JSON, a value of the wrong kind, a number that does not fit. The record may then be partly written.
void ReadValue(const ValueView& record, std::string_view text);

template <class T>
std::string Write(const T& record) {
    return WriteValue(ValueView::Of(record));
}

template <class T>
T Read(std::string_view text) {
    T record{};
    ReadValue(ValueView::Of(record), text);
    return record;
}

}  // namespace RecordJson
