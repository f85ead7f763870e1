#pragma once

#include <fstream>
#include <string>

#include "engine/scene/SceneObject.h"

struct LogMessage;

/// Copies the log into GameLog.txt in the data folder, which each new serializer begins afresh.
class DebugLogSerializer : public Component {
public:
    static constexpr const char* LOG_TAG = "[DebugLogSerializer] ";
    static constexpr const char* NEW_LINE = "\r\n";

    /// Empty until a serializer has been created.
    static inline std::string _sLogFilePath;

    void OnLog(const LogMessage& message);
    void WriteToLogFile(std::string_view newMessage, std::string_view stackTrace = {});
    /// Writes the closing entry. Nothing is written after it.
    void FinaliseLog(std::string_view endOfFile);

private:
    void OnCreate() override;
    void OnLateFrame() override { Flush(); }
    void OnPause(bool isPaused) override;
    void OnQuit() override { FinaliseLog("OnQuit"); }
    void OnDestroy() override;

    void WriteAndFlush(std::string_view message);
    void Flush();
    void ReportFailure();

    std::ofstream _logFileStream;
    bool _hasUnflushedText = false;
    bool _isReportingFailure = false;
};
