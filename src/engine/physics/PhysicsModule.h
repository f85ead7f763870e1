/*
 * Declares the call that adds physics to an engine.
 */
#pragma once

class Engine;

void InstallPhysics(Engine& engine);
