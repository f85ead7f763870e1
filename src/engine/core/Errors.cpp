/*
 * Makes a content error's message printable before the base class stores it.
 */
#include "engine/core/Errors.h"

#include "engine/core/Text.h"

ContentError::ContentError(const std::string& message) : std::runtime_error(Text::Printable(message)) {}
