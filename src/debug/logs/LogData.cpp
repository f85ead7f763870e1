#include "debug/logs/LogData.h"

#include "engine/ui/text/RichText.h"

namespace {

std::string_view FirstCharacters(std::string_view text, int count) {
    std::string_view rest = text;
    for (int i = 0; i < count && !rest.empty(); ++i) TakeCharacter(rest);
    return text.substr(0, text.size() - rest.size());
}

}  // namespace

LogData::LogData(int poolSize, int partMessageLength)
    : _lines(poolSize, [] { return std::make_shared<Line>(); }), _partMessageLength(partMessageLength) {}

void LogData::OnLog(std::string_view message, std::string_view stackTrace, LogKind logType) {
    if (_isLoggingPaused || (_lineFilter && !_lineFilter(message, stackTrace, logType))) return;
    AddLine(message, stackTrace, logType);
}

void LogData::AddLine(std::string_view message, std::string_view stackTrace, LogKind logType) {
    Line* line = TakeLine();
    if (!line) return;
    line->_fullMessage = message;
    line->_stackTrace = stackTrace;
    line->_logType = logType;
    line->_partMessage = FirstCharacters(line->_fullMessage, _partMessageLength);
    _pOnLineAdded.Raise(*line);
}

LogData::Line* LogData::TakeLine() {
    if (Line* free = _lines.Allocate().get()) return free;
    _lines.FreeOldest(1);
    Line* dropped = _lines.Allocate().get();
    if (dropped) _pOnLineRemoved.Raise(*dropped);
    return dropped;
}

void LogData::Reset() {
    for (const auto& line : _lines.ActiveObjects()) _pOnLineRemoved.Raise(*line);
    _lines.FreeAll();
}

const LogData::ILine* LogData::_pLastLine() const {
    return _lines.ActiveList().empty() ? nullptr : _lines.ActiveList().back().get();
}
