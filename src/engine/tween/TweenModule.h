/*
 * Declares the call that hooks tweens into an engine's frame.
 */
#pragma once

class Engine;

void InstallTweens(Engine& engine);
