/*
 * Declares the side-jumping chase and the state it keeps between frames.
 */
#pragma once

#include "game/characters/zombies/BehaviourZombieDefault.h"

/// Chases, and leaps to one side while a shot is on its way.
class BehaviourZombieDefaultFast : public BehaviourZombieDefault {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[BehaviourZombieDefaultFast] ";
    static constexpr float MAX_JUMP_DIST = 2;
    static constexpr float JUMP_DURATION = 0.35f;
    static constexpr float JUMP_INTERVAL = 1;

    using BehaviourZombieDefault::BehaviourZombieDefault;

    void OnUpdate() override;

private:
    void UpdateMove() override;

    bool WantsToJump();
    Vector3 ChooseLanding() const;
    void Jump();
    void CompleteJump();

    Vector3 _jumpToPos;
    // Separate from the base's private `_path`, which serves the despawn check.
    NavMeshPath _path;
    // Seconds until the next attempt. Zero at first, so the first shot can prompt a jump.
    float _nextJumpTimer = 0;
};
