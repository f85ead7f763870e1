/*
 * Keeps the layers attached to a screen and carries shows, exits and back-button presses through
 * to them. While the owner is showing, adding a layer also shows it and removing one also exits
 * it. Walks over the layers run on a copy of the list, so that an action may add or remove layers
 * on the way.
 */
#include <algorithm>

#include "foundation/misc/JobCounter.h"
#include "presentation/screens/ScreenBase.h"

bool ScreenBase::HasLayer(const ScreenBase* layer) const {
    return layer && std::ranges::count(_layers, layer, &Ref<ScreenBase>::Get) > 0;
}

void ScreenBase::AddLayer(ScreenBase* layer) {
    if (!layer) return;
    if (!HasLayer(layer)) _layers.emplace_back(layer);
    if (_isShowing && !layer->_isShowing) layer->ShowScreen(_screenFlow, false);
}

void ScreenBase::RemoveLayer(ScreenBase* layer) {
    if (!HasLayer(layer)) return;
    if (_isShowing && layer->_isShowing) layer->ExitScreen(false);
    std::erase(_layers, layer);
}

void ScreenBase::RemoveAllLayers() {
    ForEachLayer(false, [this](ScreenBase* layer) { RemoveLayer(layer); });
    _layers.clear();
}

void ScreenBase::SetLayers(std::span<const Ref<ScreenBase>> layers) {
    // Copied first, because the span may view this screen's own `_layers`, which the next line
    // empties.
    const std::vector wanted(layers.begin(), layers.end());
    RemoveAllLayers();
    for (ScreenBase* layer : wanted) AddLayer(layer);
}

/// The layers are read after the screen's own turn, in which it may change them.
void ScreenBase::ForEachLayer(bool includeSelf, const std::function<void(ScreenBase*)>& action,
                              const Predicate& layerMatch) {
    if (!action) return;
    if (includeSelf) action(this);
    for (ScreenBase* layer : std::vector(_layers)) {
        // Membership is asked again at each entry, so a layer that an earlier action removed is
        // skipped.
        if (HasLayer(layer) && (!layerMatch || layerMatch(layer))) action(layer);
    }
}

std::shared_ptr<JobCounter> ScreenBase::ForEachLayerAsync(bool includeSelf,
                                                          const std::function<void(ScreenBase*, Action)>& asyncAction,
                                                          Action onComplete, const Predicate& layerMatch) {
    const auto jobs = std::make_shared<JobCounter>(std::move(onComplete));
    const auto begin = [&](ScreenBase* screen) {
        jobs->BeginJob();
        asyncAction(screen, [jobs] { jobs->EndJob(); });
    };
    // This extra job keeps the count above zero until the walk is over. Without it, a first layer
    // that finishes at once could run `onComplete` before the second has begun.
    jobs->BeginJob();
    if (asyncAction) ForEachLayer(includeSelf, begin, layerMatch);
    jobs->EndJob();
    // Null tells the caller that all the work ended within this call.
    return jobs->_pHasJobs() ? jobs : nullptr;
}

ScreenBase* ScreenBase::FindLayer(bool includeSelf, const Predicate& pred) {
    if (includeSelf && (!pred || pred(this))) return this;
    if (!pred) return _layers.empty() ? nullptr : _layers.front().Get();
    for (ScreenBase* layer : std::vector(_layers)) {
        if (layer && pred(layer)) return layer;
    }
    return nullptr;
}

void ScreenBase::NotifyDeviceBackButtonPressed(bool& isHandled) {
    const auto ask = [&](ScreenBase* screen) {
        if (!isHandled) screen->OnDeviceBackButtonPressed(isHandled);
    };
    ForEachLayer(true, ask, &ScreenBase::_pIsShowing);
}
