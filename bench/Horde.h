#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/input/ScriptedInput.h"

class CharacterAlive;
class Zombie;

/// How many zombies are out, and how often one of them dies at the least, taken over a few deaths.
struct HordeSize {
    /// A corpse counts as a fresh ragdoll for this long, and then makes room for a new zombie.
    static constexpr int kRagdollFrames = 300;

    int FramesBetweenKills() const { return kRagdollFrames / ragdolls; }

    int zombies;
    int ragdolls;
};

/// Keeps a fight at a steady pitch: the horde stays whole, and the team runs out of neither health nor ammunition.
/// Zombies rise far enough off that the team shoots them down on the way in. One that reaches a fighter dies before it
/// strikes, since a hit keeps a fighter from shooting for a second and a crowd that keeps hitting the team stops its
/// fire. Where the deaths fall behind the pace that the size gives, the nearest one dies anyway, so that the fight is
/// never quieter than its size says; the team's own kills keep ahead of it, so that the pace does not take the zombies
/// that the team is shooting at.
class Horde {
public:
    explicit Horde(HordeSize size);
    ~Horde();
    Horde(const Horde&) = delete;
    Horde& operator=(const Horde&) = delete;

    /// Before the fight: takes every zombie that the horde may raise out of its pool for the frame that `step` runs, so
    /// that none is first posed, which sets up its skeleton, in a measured frame.
    void ReadyEveryZombie(const std::function<void()>& step);
    /// Before each frame.
    void Tend();
    /// So far, by shots and by the pace alike.
    int Kills() const { return _kills; }

    /// The player, and the survivors who fight beside it; a survivor who waits for rescue in the mission is not of it.
    static bool IsOfTeam(const CharacterAlive& character);
    /// A place on the navigation mesh from which a zombie can walk to `around`.
    static Vector3 RisingPlace(Vector3 around, RandomGenerator& random);

private:
    void BuryTheDead();
    void Bury(Zombie& zombie);
    void Raise();
    void KillNearest();
    void StopStrikes();
    void TapThroughDialogue();
    static void RestoreTeam();

    HordeSize _size;
    RandomGenerator _random;
    std::deque<Ref<Zombie>> _living;
    std::deque<Ref<Zombie>> _corpses;
    /// Deaths that the pace asks for and that have not come, less those that came ahead of it.
    double _owed = 0;
    int _kills = 0;
    ScriptedInput _hands;
    InputSource* _replacedInput;
    bool _isFingerDown = false;
};
