#pragma once

#include "engine/core/DateTime.h"

/// The frame's times, in seconds. Game time runs at `Scale`; unscaled time does not.
namespace Time {

constexpr float kPhysicsStep = 0.02f;
/// A longer frame advances game time by only this much.
constexpr float kMaxDelta = 0.1f;

/// Game time since the last frame; inside a physics step, the step's length.
float Delta();
float UnscaledDelta();

/// Game time and unscaled time at the start of this frame.
float Now();
float UnscaledNow();

/// Time since start-up by the engine's clock, read at the call. Above 0 on the first frame.
double RealNow();

/// 0 before the first frame.
int FrameCount();

float Scale();
void SetScale(float scale);

/// How far game time has run past the last physics step, as a fraction of a step.
float PhysicsFraction();

/// The device's calendar.
DateTime UtcDate();
DateTime LocalDate();
TimeSpan UtcOffset();

}  // namespace Time
