/*
 * Lets startup code install navigation without including its other headers.
 */
#pragma once

class Engine;

void InstallNavigation(Engine& engine);
