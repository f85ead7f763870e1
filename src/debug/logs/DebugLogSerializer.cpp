#include "debug/logs/DebugLogSerializer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

/// The line of a trace that says where the log was called from.
std::string_view SecondLine(std::string_view trace) {
    const size_t firstEnd = trace.find('\n');
    if (firstEnd == trace.npos) return {};
    trace.remove_prefix(firstEnd + 1);
    return trace.substr(0, trace.find('\n'));
}

}  // namespace

void DebugLogSerializer::OnCreate() {
    _sLogFilePath = Engine::Current().DataPath() / "GameLog.txt";
    Log::Info("{}Log file path: {}", LOG_TAG, _sLogFilePath);
    Log::OnMessage().Subscribe(this, &DebugLogSerializer::OnLog);
    _logFileStream.open(_sLogFilePath, std::ios::binary);
    if (!_logFileStream.is_open()) Log::Error("{}Could not create {}", LOG_TAG, _sLogFilePath);
}

void DebugLogSerializer::OnPause(bool isPaused) {
    if (isPaused) WriteAndFlush("Application was paused!");
}

void DebugLogSerializer::OnDestroy() {
    FinaliseLog("OnDestroy");
    Log::OnMessage().Unsubscribe(this);
}

void DebugLogSerializer::OnLog(const LogMessage& message) {
    WriteToLogFile(message.text, SecondLine(message.trace));
    if (message.kind == LogKind::Exception) WriteAndFlush("Exception detected! Flushing log file!");
}

void DebugLogSerializer::WriteToLogFile(std::string_view newMessage, std::string_view stackTrace) {
    if (!_logFileStream.is_open() || _isReportingFailure) return;
    _logFileStream << newMessage << NEW_LINE;
    if (!stackTrace.empty()) _logFileStream << stackTrace << NEW_LINE;
    _logFileStream << NEW_LINE;
    _hasUnflushedText = true;
    if (!_logFileStream) ReportFailure();
}

void DebugLogSerializer::FinaliseLog(std::string_view endOfFile) {
    WriteAndFlush(fmt::format("External Message Handler destroyed [{}]", endOfFile));
    _logFileStream.close();
}

void DebugLogSerializer::WriteAndFlush(std::string_view message) {
    WriteToLogFile(message);
    Flush();
}

void DebugLogSerializer::Flush() {
    if (std::exchange(_hasUnflushedText, false) && !_logFileStream.flush()) ReportFailure();
}

/// The report stays out of the file, where it would fail in its turn.
void DebugLogSerializer::ReportFailure() {
    _logFileStream.clear();
    _isReportingFailure = true;
    Log::Error("{}Could not write to {}", LOG_TAG, _sLogFilePath);
    _isReportingFailure = false;
}
