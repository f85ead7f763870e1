#pragma once

#include <cstdlib>

#include "play/PlayTest.h"

/// Rough treatment that must cost the player nothing. Each test has a short form, and a long one for ./check soak.
class SoakTest : public PlayTest {
protected:
    static bool IsLong() { return std::getenv("TOLVEN_SOAK") != nullptr; }

    /// Lets a bot answer whatever is on the screen, until it has walked a few steps. What is logged is the caller's.
    testing::AssertionResult FindsAWayOn();
};
