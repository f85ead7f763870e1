#pragma once

#include <gtest/gtest.h>

/// All that the player has earned, whether it is at home or still carried on a mission. Handing rewards over leaves it
/// as it is.
struct Ledger {
    static Ledger OfRunningGame();
    static Ledger Least(const Ledger& a, const Ledger& b);
    static Ledger Most(const Ledger& a, const Ledger& b);

    testing::AssertionResult IsBetween(const Ledger& least, const Ledger& most) const;

    int survivors = 0;
    int resources = 0;
    int xp = 0;
    int upgrades = 0;
};
