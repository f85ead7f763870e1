/*
 * Wraps one WebRequestQueue in a singleton component. Initialisation creates the queue and passes
 * its events on to the singleton's own, each frame drives it, and the public calls are handed
 * straight to it. Until the queue exists, those calls do nothing or return a neutral answer.
 */
#include "services/net/GlobalDownloadQueue.h"

void GlobalDownloadQueue::Describe(TypeBuilder<GlobalDownloadQueue>& type) {
    type.Base<KorviMonoSingleton>().Field("_maxConcurrentDownloads", &GlobalDownloadQueue::_maxConcurrentDownloads);
}

void GlobalDownloadQueue::OnInitialise() {
    _downloadQueue.emplace("GlobalDownloadQueue");
    // These handlers capture this, which holds because the queue is a member and ends with the
    // component.
    _downloadQueue->_pOnRequestSent().Subscribe([this](int id) { _pOnDownloadStarted.Raise(id); });
    _downloadQueue->_pOnResponseReceived().Subscribe([this](int id) { _pOnDownloadEnded.Raise(id); });
    _downloadQueue->_pOnAllResponsesReceived().Subscribe([this] { _pOnAllDownloadsEnded.Raise(); });
    _downloadQueue->SetMaxConcurrentDownloads(_maxConcurrentDownloads);
}

// The existing instance stays, with its queued downloads and their ids, and takes over only the
// newcomer's limit. Before initialisation the limit is just stored, and OnInitialise applies it
// later. The newcomer's whole object is destroyed, not only this component.
bool GlobalDownloadQueue::OnResolveSingletonConflict(GlobalDownloadQueue& newInstance) {
    _maxConcurrentDownloads = newInstance._maxConcurrentDownloads;
    if (_downloadQueue) _downloadQueue->SetMaxConcurrentDownloads(_maxConcurrentDownloads);
    Destroy(&newInstance.Object());
    return true;
}

void GlobalDownloadQueue::OnFrame() {
    if (_downloadQueue) _downloadQueue->Update();
}

int GlobalDownloadQueue::Download(Request request, const GroupId& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequest(std::move(request), groupId) : -1;
}

int GlobalDownloadQueue::DownloadNext(Request request, const GroupId& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNext(std::move(request), groupId) : -1;
}

int GlobalDownloadQueue::DownloadNow(Request request, const GroupId& groupId) {
    return _downloadQueue ? _downloadQueue->SendRequestNow(std::move(request), groupId) : -1;
}

void GlobalDownloadQueue::CancelDownload(int downloadId) {
    if (_downloadQueue) _downloadQueue->CancelRequest(downloadId);
}

void GlobalDownloadQueue::CancelDownloads(const GroupId& groupId) {
    if (_downloadQueue) _downloadQueue->CancelRequests(groupId);
}

void GlobalDownloadQueue::PauseDownloads(bool wantPaused, const BooleanStateRequests::Source& requester) {
    if (_downloadQueue) _downloadQueue->PauseRequests(wantPaused, requester);
}

// With no queue there is nothing to wait for, so the answer is true.
bool GlobalDownloadQueue::IsAllDownloadsEnded(const GroupId& groupId) const {
    return !_downloadQueue || _downloadQueue->IsAllResponsesReceived(groupId);
}
