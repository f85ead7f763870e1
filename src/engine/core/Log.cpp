/*
 * Prints a message to stderr if the verbosity allows it, then hands it to the subscribers of one
 * event. Formatted text, failed assertions and exceptions all end in the same write function. A
 * flag held while the event is raised keeps a subscriber that logs from starting another round.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace {

Log::Verbosity gVerbosity = Log::Verbosity::Problems;
bool gIsRaising = false;

std::string_view Prefix(LogKind kind) {
    switch (kind) {
        case LogKind::Error: return "error: ";
        case LogKind::Assert: return "assertion failed: ";
        case LogKind::Warning: return "warning: ";
        case LogKind::Exception: return "exception: ";
        case LogKind::Info: break;
    }
    return "";
}

/// The engine catches most exceptions in the same few places, so only their texts tell them apart.
std::string_view Origin(LogKind kind, std::string_view text) {
    // Without a line break, `find` gives npos and the whole text is taken.
    return kind == LogKind::Exception ? text.substr(0, text.find('\n')) : "Log::Write";
}

bool IsPrinted(LogKind kind) {
    // Relies on the order Silent, Problems, Everything: at Problems, Info is held back and the
    // other kinds are printed.
    return gVerbosity >= (kind == LogKind::Info ? Log::Verbosity::Everything : Log::Verbosity::Problems);
}

/// Whether the text would be printed or raised.
bool IsHeard(LogKind kind) { return IsPrinted(kind) || (!gIsRaising && Log::OnMessage().HasSubscribers()); }

void Print(LogKind kind, std::string_view text) {
    if (!IsPrinted(kind)) return;
    const std::string line = fmt::format("{}{}\n", Prefix(kind), text);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

namespace Log {

void Write(LogKind kind, std::string_view text, std::source_location site) {
    Print(kind, text);
    // Stands after the printing so that what a subscriber logs still reaches the terminal.
    if (gIsRaising || !OnMessage().HasSubscribers()) return;
    const std::string trace =
        fmt::format("{}\n{} (at {}:{})", Origin(kind, text), site.function_name(), site.file_name(), site.line());
    gIsRaising = true;
    // The message only views `trace`, which dies on return, so a subscriber that keeps the text
    // must copy it. The flag is still set when the guard logs a subscriber's exception, so that is
    // printed but not raised again.
    Guard(nullptr, [&] { OnMessage().Raise({kind, text, trace}); });
    gIsRaising = false;
}

void WriteFormatted(LogKind kind, fmt::string_view format, fmt::format_args args, std::source_location site) {
    // Text that nobody hears is not made, which spares a busy frame its memory.
    if (IsHeard(kind)) Write(kind, fmt::vformat(format, args), site);
}

void Assert(bool condition, std::string_view text, std::source_location site) {
    if (!condition) Write(LogKind::Assert, text, site);
}

void Exception(const std::exception& error, const EngineObject* context, std::source_location site) {
    if (!context) return Write(LogKind::Exception, error.what(), site);
    Write(LogKind::Exception, fmt::format("{} (in {})", error.what(), context->DebugName()), site);
}

Event<const LogMessage&>& OnMessage() {
    static Event<const LogMessage&> event;
    return event;
}

void SetVerbosity(Verbosity verbosity) { gVerbosity = verbosity; }

}  // namespace Log
