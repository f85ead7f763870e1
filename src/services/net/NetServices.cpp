/*
 * Connects the app layer's interfaces to this layer: network time is answered by InternetTime, and
 * scene bundles are fetched as requests on the global download queue. RegisterNetTypes makes the
 * two component types known.
 */
#include "services/net/NetServices.h"

#include "app/lifecycle/NetworkTime.h"
#include "app/scenes/ISceneBundleSource.h"
#include "engine/core/Engine.h"
#include "services/net/DownloadRequest.h"
#include "services/net/GlobalDownloadQueue.h"
#include "services/net/InternetTime.h"

namespace {

class ServerTime : public INetworkTime {
    DateTime _pFallbackNowLocal() override { return KorviEngine::InternetTime::_pFallbackNowLocal(); }
};

class DownloadedBundles : public ISceneBundleSource {
    // Returns false if there is no queue or it gives a negative id. Once the request is queued, a
    // failed download reaches onFetched as null. The handlers are subscribed before queueing, so
    // that no result is missed.
    bool Fetch(const std::string& fileUrl, DOnFetched onFetched) override {
        const auto request = std::make_shared<DownloadRequest_LocalOnly>();
        request->requestUrl(fileUrl);
        request->SetAssetType(EDownloadAssetType::ASSET_BUNDLE);
        request->onSuccessCallBack.Subscribe([onFetched](DownloadRequest& ended) { onFetched(ended._pAssetBundle()); });
        request->onFailCallback.Subscribe([onFetched](DownloadRequest&) { onFetched(nullptr); });
        GlobalDownloadQueue* queue = GlobalDownloadQueue::_pInstance();
        return queue && queue->Download(request) >= 0;
    }
};

}  // namespace

void RegisterNetTypes() { Types::Register<GlobalDownloadQueue, KorviEngine::InternetTime>(); }

void ProvideNetServices(Engine& engine) {
    engine.Provide<INetworkTime>(std::make_shared<ServerTime>());
    engine.Provide<ISceneBundleSource>(std::make_shared<DownloadedBundles>());
}
