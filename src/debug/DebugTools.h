#pragma once

void RegisterDebugTypes();

/// Adds the debug menu, the log file, the log popup and the frame-rate display to the game, for the rest of the run.
void StartDebugTools();

/// Draws each active screen flow with its history. For a subscriber of `Gui::OnDraw`.
void DrawScreenFlows();
