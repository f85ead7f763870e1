#pragma once

#include <stdexcept>
#include <string>

/// A caller passed a value that the operation cannot take.
struct ArgumentError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// An index or key lies outside its collection.
struct IndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

/// Something was reached through a reference that is unset or whose target has been destroyed.
struct NullReferenceError : std::logic_error {
    using std::logic_error::logic_error;
};

/// The object is in no state for this call.
struct InvalidOperationError : std::logic_error {
    using std::logic_error::logic_error;
};

struct NotSupportedError : std::logic_error {
    using std::logic_error::logic_error;
};

/// Text does not have the form that its reader expects.
struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A mistake in a content file. The message names the file, the object and the field. Whatever in it would cut it
/// short or hide in it, such as a NUL in a name, is written as an escape, so that `what()` gives it whole.
struct ContentError : std::runtime_error {
    explicit ContentError(const std::string& message);
};
