/*
 * Lets a test steer the player by touch, through the same sticks as in play. Begin enters the
 * arena, draws the gun and waits until the left stick can be tapped; Walk and Aim need the touches
 * it creates. Each stick has a finger of its own, 0 on the left and 1 on the right, so walking and
 * aiming can overlap.
 */
#pragma once

#include <optional>

#include "game/characters/weapons/WeaponBase.h"
#include "game/characters/zombies/ZombieArena.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/slots/Joystick.h"
#include "support/Touches.h"

/// The arena with the player armed, and two thumbs on the sticks of the real HUD.
class FightArena : public ZombieArena {
protected:
    static constexpr auto kBasic = ObjectPool::ePoolType::ZOMBIE_BASIC;

    void Begin(std::string_view objects = "") {
        ASSERT_NO_FATAL_FAILURE(Enter(objects));
        Gun().Wield();
        _touches.emplace();
        ASSERT_TRUE(StepUntil([] { return Touches::CanTap(Sticks()._pJoystickLeft()->Object()); }));
    }

    void TearDown() override {
        // The touches go first, while the arena they act on still stands.
        _touches.reset();
        ZombieArena::TearDown();
    }

    /// Each pushes its stick to the rim and holds it there. Zero lets go.
    void Walk(Vector2 direction) { Push(*Sticks()._pJoystickLeft(), direction, 0); }
    void Aim(Vector2 direction) { Push(*Sticks()._pJoystickRight(), direction, 1); }

    static WeaponBase& Gun() { return *ThePlayer()._pCurrentWeapon(); }
    static int Clips() { return PlayerSession::GetNumPlayerAmmoClips(); }
    static float DegreesOff(const CharacterBase& character, Vector3 direction) {
        return Vector3::Angle(character.Object().Forward(), direction);
    }

    /// A zombie that stands where it rose.
    static Zombie& Dummy(Vector3 position, ObjectPool::ePoolType kind = kBasic) {
        Zombie& zombie = Raise(kind, position);
        // This replaces the behaviour the zombie rose with, so it does not come after the player.
        zombie.StartBehaviour(eBehaviourType::NULL_);
        return zombie;
    }

    std::optional<Touches> _touches;

private:
    static ScreenLayerJoystick& Sticks() { return *ScreenLayerJoystick::_pInstance(); }

    void Push(const Joystick& stick, Vector2 direction, int finger) {
        constexpr float kBeyondTheRim = 200;
        // Lifting the finger first makes each push start afresh on the stick instead of adding to
        // the last one. It also comes before the zero check, which is how a zero direction lets
        // go.
        if (_touches->IsDown(finger)) _touches->Up(finger);
        if (direction == Vector2::Zero()) return;
        _touches->Down(stick, finger);
        // The direction is normalised, so its length has no effect: {0, 1} and {0, 5} push equally
        // far.
        _touches->MoveBy(direction.Normalized() * kBeyondTheRim, finger);
    }
};
