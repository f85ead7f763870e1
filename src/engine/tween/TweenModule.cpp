#include "engine/tween/TweenModule.h"

#include "engine/core/Engine.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenScheduler.h"

namespace {

/// Keeps a tween with no target from outliving its engine.
struct TweenCleanup {
    ~TweenCleanup() { TweenScheduler::Clear(); }
};

}  // namespace

void InstallTweens(Engine& engine) {
    Types::Register<TweenAnimation>();
    engine.Add<TweenCleanup>();
    engine.On(FramePhase::Tweens).Subscribe(TweenScheduler::Step);
}
