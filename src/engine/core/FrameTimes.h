#pragma once

/// The state behind `Time`, which only the engine's frame moves on.
struct FrameTimes {
    static FrameTimes& Current();

    /// Starts a frame at this reading of the clock.
    void Advance(double clockSeconds);
    /// Takes one physics step if game time has run far enough for it.
    bool TakePhysicsStep();

    int frameCount = 0;
    float scale = 1;
    float delta = 0;
    float unscaledDelta = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double physicsTime = 0;
    double lastClockSeconds = 0;
    bool isInPhysicsStep = false;
};
