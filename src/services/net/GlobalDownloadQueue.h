/*
 * Declares the shared entry point for downloads: requests go in and yield an id, events report the
 * ids as downloads start and end, and groups let related downloads be cancelled or awaited
 * together.
 */
#pragma once

#include <optional>

#include "app/startup/KorviMonoSingleton.h"
#include "services/net/WebRequestQueue.h"

/// The game's one queue of downloads. Until it has been initialised it queues nothing, and gives the id -1.
class GlobalDownloadQueue : public KorviMonoSingleton<GlobalDownloadQueue> {
public:
    using Request = KorviEngine::WebRequestQueue::Request;
    using GroupId = ActionQueue::GroupId;

    static void Describe(TypeBuilder<GlobalDownloadQueue>& type);

    int Download(Request request, const GroupId& groupId = {});
    int DownloadNext(Request request, const GroupId& groupId = {});
    int DownloadNow(Request request, const GroupId& groupId = {});
    // Takes the id that one of the download calls returned.
    void CancelDownload(int downloadId);
    void CancelDownloads(const GroupId& groupId = {});
    void PauseDownloads(bool wantPaused, const BooleanStateRequests::Source& requester);
    bool IsAllDownloadsEnded(const GroupId& groupId = {}) const;

    Event<int> _pOnDownloadStarted;
    Event<int> _pOnDownloadEnded;
    Event<> _pOnAllDownloadsEnded;

private:
    void OnInitialise() override;
    bool OnResolveSingletonConflict(GlobalDownloadQueue& newInstance) override;
    void OnFrame() override;

    // One download at a time unless the described field or a newer instance says otherwise.
    int _maxConcurrentDownloads = 1;
    // Empty until OnInitialise, which is why the methods test it first.
    std::optional<KorviEngine::WebRequestQueue> _downloadQueue;
};
