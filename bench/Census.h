#pragma once

#include <cstdint>

class btDynamicsWorld;

/// What the game's simulation held in one measured frame, for the floor to follow frame by frame.
struct GameFrame {
    /// Zombies that the horde counted dead in the frame: those it killed itself, and those shot in the frame before.
    int falls = 0;
    /// Simulated bodies awake after the frame, bullets in flight among them.
    int awakeBodies = 0;
    int flyingShots = 0;
};

/// What the simulation of a fight is made of, each a mean over its measured frames, so that the floor can be given the
/// same.
struct Census {
    /// Before the first measured frame of the game.
    void Start();
    /// After each measured frame of the game.
    GameFrame CountGame(int falls);
    /// Call after each measured frame of the floor.
    void CountFloor(const btDynamicsWorld& world);

    static int AwakeBodies(const btDynamicsWorld& world);

    double frames = 0;
    double movingColliders = 0;
    double awakeBodies = 0;
    double rays = 0;
    double spheres = 0;
    double floorFrames = 0;
    double floorAwakeBodies = 0;

    double PerFrame(double total) const { return frames > 0 ? total / frames : 0; }
    double PerFloorFrame(double total) const { return floorFrames > 0 ? total / floorFrames : 0; }

private:
    uint64_t _lastRays = 0;
    uint64_t _lastSpheres = 0;
};
