#pragma once

#include <deque>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"

class Zombie;

/// How many zombies are out, and how often one of them dies.
struct HordeSize {
    /// A corpse counts as a fresh ragdoll for this long, and then makes room for a new zombie.
    static constexpr int kRagdollFrames = 300;

    int FramesBetweenKills() const { return kRagdollFrames / ragdolls; }

    int zombies;
    int ragdolls;
};

/// Keeps a fight at a steady pitch: the horde stays whole, and neither side runs out of health or ammunition.
class Horde {
public:
    explicit Horde(HordeSize size);

    /// Before each frame.
    void Tend();

    /// A place on the navigation mesh at which a zombie rises.
    static Vector3 RisingPlace(Vector3 around, RandomGenerator& random);

private:
    void Raise();
    void KillOldest();
    static void RestoreTeam();

    HordeSize _size;
    RandomGenerator _random;
    std::deque<Ref<Zombie>> _living;
    std::deque<Ref<Zombie>> _corpses;
    int _frame = 0;
};
