#pragma once

#include <functional>
#include <string>

#include "app/pools/GenericObjectPool.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"

/// The most recent log messages, in a fixed number of lines that are used again and again.
class LogData {
public:
    class ILine {
    public:
        virtual ~ILine() = default;
        virtual const std::string& _pFullMessage() const = 0;
        virtual const std::string& _pStackTrace() const = 0;
        virtual LogKind _pLogType() const = 0;
        /// The start of the message, for showing on one line.
        virtual const std::string& _pPartMessage() const = 0;
    };

    struct Line : ILine, KorviEngine::IObjectPoolFFItem<Line> {
        const std::string& _pFullMessage() const override { return _fullMessage; }
        const std::string& _pStackTrace() const override { return _stackTrace; }
        LogKind _pLogType() const override { return _logType; }
        const std::string& _pPartMessage() const override { return _partMessage; }

        std::string _fullMessage;
        std::string _stackTrace;
        LogKind _logType = LogKind::Info;
        std::string _partMessage;
    };

    using DLineFilter = std::function<bool(std::string_view message, std::string_view stackTrace, LogKind logType)>;

    static constexpr const char* LOG_TAG = "[LogData] ";

    LogData(int poolSize, int partMessageLength);

    /// Stores the message unless logging is paused or the filter rejects it.
    void OnLog(std::string_view message, std::string_view stackTrace, LogKind logType);
    /// A full store drops its oldest line.
    void AddLine(std::string_view message, std::string_view stackTrace, LogKind logType);
    void Reset();

    bool _pIsLoggingPaused() const { return _isLoggingPaused; }
    void _pIsLoggingPaused(bool isPaused) { _isLoggingPaused = isPaused; }
    void _pLineFilter(DLineFilter filter) { _lineFilter = std::move(filter); }
    const ILine* _pLastLine() const;

    /// Oldest first. No line may be stored during a walk.
    auto begin() const { return _lines.ActiveList().begin(); }
    auto end() const { return _lines.ActiveList().end(); }

    Event<const ILine&> _pOnLineAdded;
    Event<const ILine&> _pOnLineRemoved;

private:
    Line* TakeLine();

    KorviEngine::ObjectPoolFF<Line> _lines;
    int _partMessageLength;
    bool _isLoggingPaused = false;
    DLineFilter _lineFilter;
};
