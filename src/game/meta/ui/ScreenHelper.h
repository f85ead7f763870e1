#pragma once

#include <functional>
#include <string_view>

class ScreenBase;

/// How game code shows screens. Every call does nothing for a null screen, so the game runs without its UI.
namespace ScreenHelper {

/// An overlay gets a flow of its own; any other screen replaces the main flow's, and `onFlowEnd` is not used.
/// False when there is no facade or screen, or the screen already shows.
bool ShowScreen(ScreenBase* screen, bool isOverlay, std::function<void()> onShowComplete = {},
                std::function<void()> onFlowEnd = {});
bool ShowScreen(std::string_view screenName, bool isOverlay, std::function<void()> onFlowEnd = {});
void EndScreenFlow(ScreenBase* screen);
bool IsScreenShowing(const ScreenBase* screen);
bool IsScreenOnTop(const ScreenBase* screen);
/// Nothing for a layer that already shows.
void AddLayerToScreen(ScreenBase* screen, ScreenBase* layer);
/// Nothing for a layer that does not show.
void RemoveLayerFromScreen(ScreenBase* screen, ScreenBase* layer);

}  // namespace ScreenHelper
