/*
 * Declares the single call that registers the presentation layer's audio types.
 */
#pragma once

void RegisterSoundTypes();
