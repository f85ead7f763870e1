#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/AnimatorParameterId.h"
#include "engine/scene/Component.h"

class AnimatorController;
class StateMachine;
struct AnimatorNotices;

/// Runs the state machines of a controller and poses the objects below it. Switching it off returns the states and
/// parameters to their defaults but keeps the layer weights. A parameter or layer that the controller lacks is ignored.
class Animator : public Component {
public:
    static void Describe(TypeBuilder<Animator>& type);

    static constexpr int ParameterId(std::string_view name) { return AnimatorParameterId(name); }

    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    float GetFloat(int id) const;
    void SetFloat(int id, float value);
    bool GetBool(int id) const { return GetFloat(id) != 0; }
    void SetBool(int id, bool value) { SetFloat(id, value ? 1.f : 0.f); }
    /// Stays set until a transition uses it.
    void SetTrigger(int id) { SetBool(id, true); }

    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    bool IsInTransition(int layer) const;
    /// The state that the layer is in, or is on its way to.
    std::string_view StateName(int layer) const;

    /// Whether the controller names a hips bone.
    bool IsHumanoid() const;
    SceneObject* Hips() const;

    /// Moves on by one frame; the engine calls it between the frame hooks and the late hooks.
    void Step();

private:
    struct Playback;

    /// The rig is still bound at the first step, so that what it poses then is the same.
    void OnPrepare() override { EnsurePlayback(); }
    void OnEnable() override;
    void OnDisable() override;
    Playback* EnsurePlayback() const;
    float* Parameter(int id) const;
    StateMachine* Layer(int index) const;
    void Announce(const AnimatorNotices& notices);

    Ref<const AnimatorController> _controller;
    bool _unscaledTime = false;

    mutable std::shared_ptr<Playback> _playback;
};
