/*
 * Turns a tree of decibel faders into one linear gain, and lets exposed faders be set and read by
 * name. Gain walks from a group up through its parents, so OnAfterDeserialize refuses a chain that
 * leads back to its own group.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Errors.h"

void AudioMixerGroup::Describe(TypeBuilder<AudioMixerGroup>& type) {
    type.Field("_parent", &AudioMixerGroup::_parent)
        .Field("_decibels", &AudioMixerGroup::_decibels)
        .Field("_exposedAs", &AudioMixerGroup::_exposedAs);
}

void AudioMixerGroup::OnAfterDeserialize() {
    for (const AudioMixerGroup* above = _parent; above; above = above->_parent) {
        if (above != this) continue;
        // The link is cut before the throw, so that Gain on this group still comes to an end.
        _parent = nullptr;
        throw ContentError("the mixer group " + Name() + " plays into itself");
    }
}

float AudioMixerGroup::Gain() const {
    float decibels = 0;
    for (const AudioMixerGroup* group = this; group; group = group->_parent) {
        // Written as a negation so that NaN counts as silence too.
        if (!(group->_decibels > kSilenceDecibels)) return 0;
        decibels += group->_decibels;
    }
    // Decibels add up along the chain: -6 and -14 make -20, a gain of 0.1.
    return std::pow(10.f, decibels / 20);
}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& type) { type.Field("_groups", &AudioMixer::_groups); }

bool AudioMixer::SetDecibels(std::string_view parameter, float decibels) {
    AudioMixerGroup* group = FindExposed(parameter);
    if (group) group->_decibels = decibels;
    return group != nullptr;
}

std::optional<float> AudioMixer::Decibels(std::string_view parameter) const {
    const AudioMixerGroup* group = FindExposed(parameter);
    return group ? std::optional(group->_decibels) : std::nullopt;
}

AudioMixerGroup* AudioMixer::FindExposed(std::string_view parameter) const {
    // _exposedAs is empty unless set, so an empty name would match a group that is not exposed.
    if (parameter.empty()) return nullptr;
    for (AudioMixerGroup* group : _groups) {
        if (group && group->_exposedAs == parameter) return group;
    }
    return nullptr;
}
