/*
 * Declares the one call that adds virtual cameras to an engine.
 */
#pragma once

class Engine;

void InstallVirtualCameras(Engine& engine);
