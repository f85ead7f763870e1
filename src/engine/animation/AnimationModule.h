/*
 * Declares the animation installer, for which a forward declaration of Engine is enough.
 */
#pragma once

class Engine;

void InstallAnimation(Engine& engine);
