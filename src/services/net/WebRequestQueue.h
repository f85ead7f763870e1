#pragma once

#include <memory>
#include <set>
#include <string>

#include "app/lifecycle/ActionQueue.h"
#include "foundation/misc/BooleanStateRequests.h"
#include "services/net/IWebRequest.h"

namespace KorviEngine {

/// Runs requests in order, a few at a time. Its owner calls `Update` once a frame. Cancelling a running request frees
/// its place, but does not stop its transfer.
class WebRequestQueue {
public:
    using Request = std::shared_ptr<IWebRequest>;
    using GroupId = ActionQueue::GroupId;

    explicit WebRequestQueue(std::string name);

    /// Each gives the request's id. `Now` starts it at once, however full or paused the queue is.
    int SendRequest(Request request, const GroupId& groupId = {}) {
        return Add(std::move(request), groupId, Start::LAST);
    }
    int SendRequestNext(Request request, const GroupId& groupId = {}) {
        return Add(std::move(request), groupId, Start::NEXT);
    }
    int SendRequestNow(Request request, const GroupId& groupId = {}) {
        return Add(std::move(request), groupId, Start::NOW);
    }

    void CancelRequest(int downloadId) { _actionQueue.CancelAction(downloadId); }
    /// Without a group, forgets every request and raises nothing.
    void CancelRequests(const GroupId& groupId = {});
    bool IsAllResponsesReceived(const GroupId& groupId = {}) const { return _actionQueue.IsAllActionsEnded(groupId); }

    void Update();
    void PauseRequests(bool wantPaused, const BooleanStateRequests::Source& requester) {
        _isPausedRequests.RequestState(wantPaused, requester);
    }
    /// Negative for no limit.
    void SetMaxConcurrentDownloads(int maxConcurrent) { _maxConcurrent = maxConcurrent; }

    Event<int>& _pOnRequestSent() { return _actionQueue._pOnActionStarted(); }
    /// Also for a cancelled request.
    Event<int>& _pOnResponseReceived() { return _actionQueue._pOnActionEnded(); }
    Event<>& _pOnAllResponsesReceived() { return _actionQueue._pOnAllActionsEnded(); }

private:
    using Start = ActionQueue::EActionStart;

    int Add(Request request, const GroupId& groupId, Start start);

    ActionQueue _actionQueue;
    int _maxConcurrent = 1;
    bool _isPaused = false;
    BooleanStateRequests _isPausedRequests{[this](bool state) { _isPaused = state; }, [this] { return _isPaused; }};
    /// The ids whose results still count. Requests hold it weakly, as they may outlive the queue.
    std::shared_ptr<std::set<int>> _awaited = std::make_shared<std::set<int>>();
};

}  // namespace KorviEngine
