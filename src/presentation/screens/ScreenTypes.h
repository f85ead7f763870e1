/*
 * Declares the one call that registers the screen types.
 */
#pragma once

void RegisterScreenTypes();
