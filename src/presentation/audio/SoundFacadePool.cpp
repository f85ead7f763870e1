/*
 * Hands out a fixed set of audio elements and takes them back. Each index sits in exactly one of
 * two lists, unused or used: GetFreeElement moves it over and ReturnToPool moves it back. Searches
 * and group stops run over Used, a lazy view of the used list, so nothing called on its elements
 * may change that list during the walk. Stopping keeps to this, because a stopped element is
 * returned only by a later UpdateUsedElements.
 */
#include "presentation/audio/SoundFacadePool.h"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

namespace {

using Element = SoundFacadePooledElement;

bool Any(const Element*) { return true; }

auto OfGroup(std::string_view name) {
    return [name](const Element* element) { return element->IsOfGroup(name); };
}

auto WithClip(std::string_view name) {
    return [name](const Element* element) { return element->HasClipNamed(name); };
}

auto Tagged(SoundTag tag) {
    return [tag](const Element* element) { return element->_pTag() == tag; };
}

auto Following(const SceneObject* target) {
    return [target](const Element* element) { return element->_pTrackableTransform() == target; };
}

// The view comes by value because a filter view can be walked only when it is not const.
Element* First(auto elements) { return elements.empty() ? nullptr : elements.front(); }

AudioSource* SourceOf(const Element* element) { return element ? element->_pAudioSource() : nullptr; }

}  // namespace

// Its return type is deduced from the body, so this definition has to stand above the methods that
// call it.
auto SoundFacadePool::Used(auto matches) const {
    return _usedElements | std::views::transform([this](int index) { return &*_poolElements[index]; }) |
           std::views::filter(matches);
}

SoundFacadePool::SoundFacadePool(int size, std::string_view nameIdentifier, SceneObject& owner) {
    for (int index = 0; index < size; ++index) {
        SceneObject& object = SceneObject::Create(fmt::format("{}SFXPool{}", nameIdentifier, index), &owner);
        auto& element = object.AddComponent<Element>();
        element._pAudioSource(&object.AddComponent<AudioSource>());
        _poolElements.emplace_back(&element);
        // Elements are taken from the back: a pool of 3 gives out 2, then 1, then 0.
        _unusedElements.push_back(index);
    }
    _usedElements.reserve(_poolElements.size());
}

Element* SoundFacadePool::GetFreeElement(int priority) {
    if (_unusedElements.empty()) return Steal(priority);
    _usedElements.push_back(_unusedElements.back());
    _unusedElements.pop_back();
    return _poolElements[_usedElements.back()];
}

// Only a strictly lower priority is taken, and among equals the one met first. For priority 5
// against used elements of 3, 1 and 1, the search settles on 3, then on the first 1, and the
// second 1 changes nothing. If all have 5 or more, the result is null. The victim keeps its place
// in the used list.
Element* SoundFacadePool::Steal(int priority) {
    Element* victim = nullptr;
    for (Element* element : Used(Any)) {
        if (element->_pPriority() < (victim ? victim->_pPriority() : priority)) victim = element;
    }
    if (victim) victim->OnHijack();
    return victim;
}

void SoundFacadePool::ReturnToPool(Element& element) {
    const auto used = std::ranges::find(_usedElements, &element, [&](int index) { return _poolElements[index].Get(); });
    // An element that is not in use is ignored, so returning it twice cannot put its index on the
    // stack twice.
    if (used == _usedElements.end()) return;
    _unusedElements.push_back(*used);
    _usedElements.erase(used);
}

// UpdateElement can end in ReturnToPool, which would break an iterator, so the walk goes by place
// and reads the size anew each time. With 4, 7, 2 in use, if 7 finishes at place 1, then 2 slides
// into place 1 and is passed over this time.
void SoundFacadePool::UpdateUsedElements() {
    // The list changes on the way. An element that moves into a returned one's place waits for the next frame.
    for (size_t place = 0; place < _usedElements.size(); ++place) _poolElements[_usedElements[place]]->UpdateElement();
}

void SoundFacadePool::LateUpdateUsedElements() { std::ranges::for_each(Used(Any), &Element::LateUpdateElement); }

void SoundFacadePool::StopAll() { std::ranges::for_each(Used(Any), &Element::Stop); }

void SoundFacadePool::StopAllByGroupName(std::string_view soundGroupName) {
    std::ranges::for_each(Used(OfGroup(soundGroupName)), &Element::Stop);
}

void SoundFacadePool::StopAllByClipName(std::string_view clipName) {
    std::ranges::for_each(Used(WithClip(clipName)), &Element::Stop);
}

void SoundFacadePool::StopAllByTag(SoundTag tagName) { std::ranges::for_each(Used(Tagged(tagName)), &Element::Stop); }

void SoundFacadePool::StopAllByTransform(const SceneObject* followTarget) {
    std::ranges::for_each(Used(Following(followTarget)), &Element::Stop);
}

Element* SoundFacadePool::GetExistingElementByGroupName(std::string_view soundGroupName) const {
    return First(Used(OfGroup(soundGroupName)));
}

Element* SoundFacadePool::FindActiveAudioElementByTransform(const SceneObject* followTarget) const {
    return First(Used(Following(followTarget)));
}

AudioSource* SoundFacadePool::FindActiveAudioSourceByTag(SoundTag tagName) const {
    return SourceOf(First(Used(Tagged(tagName))));
}

AudioSource* SoundFacadePool::FindActiveAudioSource(std::string_view clipName) const {
    return SourceOf(First(Used(WithClip(clipName))));
}

void SoundFacadePool::FindActiveAudioSourcesByTag(SoundTag tagName, Sources& sources, bool shouldFlush) const {
    if (shouldFlush) sources.clear();
    for (const Element* element : Used(Tagged(tagName))) sources.emplace_back(element->_pAudioSource());
}

void SoundFacadePool::FindActiveAudioSources(std::string_view clipName, Sources& sources) const {
    for (const Element* element : Used(WithClip(clipName))) sources.emplace_back(element->_pAudioSource());
}

std::string SoundFacadePool::ReportPools() const {
    std::string report = "Unused Elements\n";
    // Listed from the bottom of the stack, so the last name is the next to be taken.
    for (int index : _unusedElements) report += _poolElements[index]->Name() + '\n';
    report += "\n\nUsed Elements\n";
    for (int index : _usedElements) report += _poolElements[index]->Name() + '\n';
    return report;
}
