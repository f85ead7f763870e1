#pragma once

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "engine/core/Event.h"

enum class LogKind { Error, Assert, Warning, Info, Exception };

struct LogMessage {
    LogKind kind;
    std::string_view text;
    /// Where the message was logged: "function (at file:line)".
    std::string_view trace;
};

namespace Log {

/// A checked fmt format that remembers its call site.
template <class... Args>
struct FormatAt {
    template <class Literal>
    consteval FormatAt(const Literal& text, std::source_location at = std::source_location::current())
        : format(text), site(at) {}

    fmt::format_string<Args...> format;
    std::source_location site;
};

template <class... Args>
using Format = FormatAt<std::type_identity_t<Args>...>;

/// Logs finished text as it stands.
void Write(LogKind kind, std::string_view text, std::source_location site = std::source_location::current());
void WriteFormatted(LogKind kind, fmt::string_view format, fmt::format_args args, std::source_location site);

template <class... Args>
void Info(Format<Args...> format, Args&&... args) {
    WriteFormatted(LogKind::Info, format.format, fmt::make_format_args(args...), format.site);
}

template <class... Args>
void Warning(Format<Args...> format, Args&&... args) {
    WriteFormatted(LogKind::Warning, format.format, fmt::make_format_args(args...), format.site);
}

template <class... Args>
void Error(Format<Args...> format, Args&&... args) {
    WriteFormatted(LogKind::Error, format.format, fmt::make_format_args(args...), format.site);
}

/// Logs `text` when the condition does not hold.
void Assert(bool condition, std::string_view text, std::source_location site = std::source_location::current());

void Exception(const std::exception& error, const EngineObject* context = nullptr,
               std::source_location site = std::source_location::current());

/// Runs `call`, and logs an exception that leaves it with `context`. False when there was one.
template <class Call>
bool Guard(const EngineObject* context, Call&& call, std::source_location site = std::source_location::current()) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        Exception(error, context, site);
        return false;
    }
}

/// Raised for every message. What a subscriber logs meanwhile is printed, but not raised.
Event<const LogMessage&>& OnMessage();

/// What reaches the terminal. Subscribers hear everything.
enum class Verbosity { Silent, Problems, Everything };
void SetVerbosity(Verbosity verbosity);

}  // namespace Log
