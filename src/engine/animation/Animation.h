#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time on its object and those below it. A clip goes by the last part of its path; an empty name
/// means the default clip.
class Animation : public Component {
public:
    static void Describe(TypeBuilder<Animation>& type);

    /// The first clip added becomes the default.
    void AddClip(const AnimationClip* clip);
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }
    void SetPlayOnEnable(bool play) { _playOnEnable = play; }

    /// Null for a clip that this component lacks.
    AnimationState* State(std::string_view clip = {});
    /// Makes the clips' states, which their first use would make, for one whose first play comes in the middle of play.
    void MakeStates();

    /// Plays on from the state's time, in place of any other clip. False, and no change, for an unknown clip.
    bool Play(std::string_view clip = {});
    /// Leaves the pose as it is and rewinds the clip, as does a clip's own end.
    void Stop();
    void Rewind(std::string_view clip = {});
    /// Applies the playing clip's pose now.
    void Sample();
    bool IsPlaying() const { return _playing != nullptr; }

    /// Moves on by one frame; the engine calls it between the frame hooks and the late hooks.
    void Step();

private:
    void OnPrepare() override { MakeStates(); }
    void OnEnable() override;
    void OnDisable() override;
    void PlayDefault() { Play(); }
    void Advance(AnimationState& state, float deltaTime);

    /// The first is the default.
    std::vector<Ref<const AnimationClip>> _clips;
    bool _playOnEnable = false;
    bool _unscaledTime = false;

    /// Made at first use, which may come before `OnCreate`, or ahead of it.
    std::list<AnimationState> _states;
    AnimationState* _playing = nullptr;
};
