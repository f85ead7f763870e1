#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Log.h"

/// Shows a popup for each problem that is logged. Messages with the same trace are repeats of one another. Its owner
/// hands it the log, and calls `UpdateGetHashCodeJob` once a frame.
namespace KorviEngine::DebugTools::DebugLogPopupController {

enum class EPopupResult { DO_SHOWING_THIS = 1, DONT_SHOWING_THIS = 2, DONT_SHOWING_ANY = 3 };
using DOnPopupResult = std::function<void(EPopupResult)>;

class IPopup {
public:
    virtual ~IPopup() = default;
    virtual bool _pIsShowing() const = 0;
    virtual void Show(std::string_view condition, std::string_view stackTrace, LogKind logType, int logCount,
                      DOnPopupResult onResult, std::function<void()> onClosed) = 0;
    virtual void UpdateLogCount(int logCount) = 0;
};

/// A view clears this before it goes.
IPopup* _pPopup();
void _pPopup(IPopup* popup);

/// Makes the view from the resource "DebugLogPopup".
void InitPopup();
/// Registers the core page "DEBUG LOG POPUP".
void CreateDebugMenu();

/// At most 16 messages are on their way or on the screen; more are lost.
void OnLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogKind type);
void OnSupportedLogMessageReceived(std::string_view condition, std::string_view stackTrace, LogKind type);
void UpdateGetHashCodeJob();
/// Whether a message has yet to be hashed, and so to be shown, counted or dropped.
bool IsHashing();

void OnPopupResult(EPopupResult result);
void OnPopupClosed();
void TryShowNextPopup();

}  // namespace KorviEngine::DebugTools::DebugLogPopupController
