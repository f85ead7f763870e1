/*
 * Keeps the checks and the log call that the templates share out of the header, along with the
 * error and log includes they need.
 */
#include "foundation/extensions/CollectionExtensions.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace CollectionExtensions {

void RequireList(const void* list) {
    if (!list) throw NullReferenceError("list is null");
}

void RequireNonNegative(std::string_view parameter, int value) {
    if (value < 0) throw ArgumentError(fmt::format("expected non-negative value ({} is {})", parameter, value));
}

void LogNullArray() { Log::Error("array is null"); }

}  // namespace CollectionExtensions
