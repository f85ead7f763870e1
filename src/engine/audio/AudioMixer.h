#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/Asset.h"

/// A fader in the mixer's tree. What plays through it also plays through every group above it.
class AudioMixerGroup final : public DataAsset {
public:
    /// At this level and below, a group is silent.
    static constexpr float kSilenceDecibels = -80;

    static void Describe(TypeBuilder<AudioMixerGroup>& type);

    /// The linear gain from here to the output.
    float Gain() const;

private:
    friend class AudioMixer;

    void OnAfterDeserialize() override;

    Ref<AudioMixerGroup> _parent;
    float _decibels = 0;
    std::string _exposedAs;
};

/// Reaches the faders of its groups by the names under which they are exposed.
class AudioMixer final : public DataAsset {
public:
    static void Describe(TypeBuilder<AudioMixer>& type);

    /// False, or nothing, when no group exposes the parameter.
    bool SetDecibels(std::string_view parameter, float decibels);
    std::optional<float> Decibels(std::string_view parameter) const;

private:
    AudioMixerGroup* FindExposed(std::string_view parameter) const;

    std::vector<Ref<AudioMixerGroup>> _groups;
};
