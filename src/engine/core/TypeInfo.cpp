/*
 * Answers type questions by following the chain of bases, and enumerator questions by a linear
 * search.
 */
#include "engine/core/TypeInfo.h"

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* type = this; type; type = type->base) {
        if (type == &other) return true;
    }
    return false;
}

std::string_view TypeInfo::EnumeratorName(int64_t value) const {
    for (const Enumerator& enumerator : enumerators) {
        // When several names share a value, the one listed first wins.
        if (enumerator.value == value) return enumerator.name;
    }
    return {};
}

std::optional<int64_t> TypeInfo::EnumeratorValue(std::string_view enumeratorName) const {
    for (const Enumerator& enumerator : enumerators) {
        if (enumerator.name == enumeratorName) return enumerator.value;
    }
    return std::nullopt;
}
