#pragma once

#include <optional>
#include <string>

#include "engine/core/Log.h"

/// One field of a web form.
struct FormDataEntry {
    /// An absent value is logged, and taken as empty.
    FormDataEntry(std::string name, std::optional<std::string> text, bool isScrambled = false)
        : key(std::move(name)), value(text.value_or("")), doEncrypt(isScrambled) {
        if (!text) Log::Error("FormDataEntry created with NULL value. Key [{}]", key);
    }

    bool operator==(const FormDataEntry&) const = default;

    std::string key;
    std::string value;
    bool doEncrypt;
};
