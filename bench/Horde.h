#pragma once

#include <deque>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptedInput.h"

class Zombie;

/// How many zombies are out, and how often one of them dies at the least.
struct HordeSize {
    /// A corpse counts as a fresh ragdoll for this long, and then makes room for a new zombie.
    static constexpr int kRagdollFrames = 300;

    int FramesBetweenKills() const { return kRagdollFrames / ragdolls; }

    int zombies;
    int ragdolls;
};

/// Keeps a fight at a steady pitch: the horde stays whole, and the team runs out of neither health nor ammunition.
/// Zombies rise far enough off that the team shoots them down on the way in; where it falls behind, the nearest one
/// dies anyway, so that the fight is never quieter than its size says.
class Horde {
public:
    explicit Horde(HordeSize size);
    ~Horde();
    Horde(const Horde&) = delete;
    Horde& operator=(const Horde&) = delete;

    /// Before each frame.
    void Tend();
    /// So far, by shots and by the pace alike.
    int Kills() const { return _kills; }

    /// A place on the navigation mesh from which a zombie can walk to `around`.
    static Vector3 RisingPlace(Vector3 around, RandomGenerator& random);

private:
    void BuryTheDead();
    void Bury(Zombie& zombie);
    void Raise();
    void KillNearest();
    void TapThroughDialogue();
    static void RestoreTeam();

    HordeSize _size;
    RandomGenerator _random;
    std::deque<Ref<Zombie>> _living;
    std::deque<Ref<Zombie>> _corpses;
    int _framesSinceKill = 0;
    int _kills = 0;
    ScriptedInput _hands;
    InputSource* _replacedInput;
    bool _isFingerDown = false;
};
