#pragma once

#include <string_view>

class EngineObject;

/// A log that keeps nothing, for code that must be silenced.
struct NoDebugLogger {
    static void Log(std::string_view /*message*/, const EngineObject* /*context*/ = nullptr) {}
    static void LogWarning(std::string_view /*message*/, const EngineObject* /*context*/ = nullptr) {}
    static void LogError(std::string_view /*message*/, const EngineObject* /*context*/ = nullptr) {}
};
