/*
 * Makes both animation components known to the type registry, adds the JSON loaders for their
 * assets and hooks their steps into the animation phase. The steps run through RunningComponents,
 * which a component joins in OnEnable and leaves in OnDisable.
 */
#include "engine/animation/AnimationModule.h"

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipReader.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/scene/RunningComponents.h"

void InstallAnimation(Engine& engine) {
    Types::Register<Animation, Animator>();
    Content::AddJsonLoader<AnimationClip>(ReadClip);
    Content::AddJsonLoader<AnimatorController>(&AnimatorController::Read);
    engine.On(FramePhase::Animation).Subscribe(RunningComponents<Animator>::StepAll);
    engine.On(FramePhase::Animation).Subscribe(RunningComponents<Animation>::StepAll);
}
