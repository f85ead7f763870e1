#pragma once

/// Makes the components of start-up, scene loading, pools and the app's lifecycle known to content.
void RegisterAppTypes();

/// Loads the save data, has it saved at every close of the app, and starts the timers and frame hooks. Called once,
/// on a running engine, before the first scene.
void StartAppFrame();
