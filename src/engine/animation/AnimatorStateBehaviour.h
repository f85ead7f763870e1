#pragma once

#include "engine/content/Asset.h"

class Animator;

/// Code attached to a state of an animator controller. One instance serves every animator that runs the controller.
class AnimatorStateBehaviour : public DataAsset {
public:
    /// Runs when the transition out of the state has ended.
    virtual void OnStateExit(Animator&) {}
};
