#pragma once

#include <string>
#include <string_view>

#include "engine/core/Errors.h"

/// Runs `read`, and puts `place` (a file, an object, a field) in front of whatever it throws, as a `ContentError`.
template <class Read>
decltype(auto) InContext(std::string_view place, Read&& read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}
