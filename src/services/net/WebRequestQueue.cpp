#include "services/net/WebRequestQueue.h"

namespace KorviEngine {

WebRequestQueue::WebRequestQueue(std::string name) : _actionQueue(std::move(name)) {
    _pOnResponseReceived().Subscribe([this](int id) { _awaited->erase(id); });
}

int WebRequestQueue::Add(Request request, const GroupId& groupId, Start start) {
    if (!request) return -1;
    const auto awaitResult = [&](int id) {
        _awaited->insert(id);
        request->_pOnResult([this, id, weak = std::weak_ptr(_awaited)] {
            const auto awaited = weak.lock();
            if (awaited && awaited->erase(id) > 0) _actionQueue.OnActionComplete(id);
        });
    };
    return _actionQueue.AddAction([request] { request->Send(); }, awaitResult, true, request->ToString(), groupId,
                                  start);
}

void WebRequestQueue::CancelRequests(const GroupId& groupId) {
    groupId == GroupId() ? _actionQueue.Reset() : _actionQueue.CancelActions(groupId);
}

void WebRequestQueue::Update() {
    _actionQueue.DoActions(
        [this] { return !_isPaused && (_maxConcurrent < 0 || _actionQueue._pActiveCount() < _maxConcurrent); });
}

}  // namespace KorviEngine
