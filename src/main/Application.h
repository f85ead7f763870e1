#pragma once

#include "main/Options.h"

/// Plays until the player, a signal or `--frames` ends it. Gives the exit status; throws what keeps it from starting.
int RunGame(const Options& options);

/// Reports every mistake in the content. Opens no window, and touches no save.
int RunContentCheck(const Options& options);
