#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/audio/SoundFacadePooledElement.h"

/// A fixed set of audio elements. Lookups go through those in use, in the order in which they were taken.
class SoundFacadePool {
public:
    using Element = SoundFacadePooledElement;
    using Sources = std::vector<Ref<AudioSource>>;

    /// Makes the elements as children of `owner`.
    SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& owner);

    /// A free element, else the one in use with the lowest priority below this one, else null.
    Element* GetFreeElement(int priority);
    void ReturnToPool(Element& element);

    void UpdateUsedElements();
    void LateUpdateUsedElements();

    void StopAll();
    void StopAllByGroupName(std::string_view soundGroupName);
    void StopAllByClipName(std::string_view clipName);
    void StopAllByTag(SoundTag tagName);
    void StopAllByTransform(const SceneObject* followTarget);

    Element* GetExistingElementByGroupName(std::string_view soundGroupName) const;
    Element* FindActiveAudioElementByTransform(const SceneObject* followTarget) const;
    AudioSource* FindActiveAudioSourceByTag(SoundTag tagName) const;
    AudioSource* FindActiveAudioSource(std::string_view clipName) const;
    /// These append to `sources`, after emptying it when `shouldFlush`.
    void FindActiveAudioSourcesByTag(SoundTag tagName, Sources& sources, bool shouldFlush) const;
    void FindActiveAudioSources(std::string_view clipName, Sources& sources) const;

    std::string ReportPools() const;

private:
    /// The elements in use that pass a test.
    auto Used(auto matches) const;
    Element* Steal(int priority);

    std::vector<Ref<Element>> _poolElements;
    /// Indices into `_poolElements`: a stack, and a list in the order of taking. Neither ever grows past its reserve.
    std::vector<int> _unusedElements;
    std::vector<int> _usedElements;
};
