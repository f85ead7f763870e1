#include "services/analytics/inactive/AnalyticsSystem_Internal.h"

#include "app/startup/QuarnBuildInfo.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "foundation/text/JsonWriter.h"
#include "services/analytics/UserTrackingFacade.h"
#include "services/net/DownloadRequest.h"
#include "services/net/FormDataEncryption.h"
#include "services/net/GlobalDownloadQueue.h"
#include "services/net/OnlineSettings.h"

namespace KorviEngine::Analytics {
namespace {

std::string ToJson(const AnalyticsData& data) {
    JsonWriter writer;
    writer.WriteObjectStart();
    for (const auto& entry : data) {
        const auto write = [&]<class T>(const T& value) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                Log::Error("[AnalyticsSystem_Internal] BuildFormData: Failed to convert value to JsonData: ");
            } else {
                writer.WritePropertyName(entry.first);
                writer.Write(value);
            }
        };
        std::visit(write, entry.second);
    }
    writer.WriteObjectEnd();
    return writer.ToString();
}

}  // namespace

void Describe(EnumBuilder<ETargetPlatform>& type) {
    type.Values({"NULL", "STANDALONE", "ANDROID", "IOS", "WEBPLAYER", "WEBGL", "WSA", "TVOS", "SWITCH"});
}

ETargetPlatform AnalyticsSystem_Internal::_pTargetPlatform() {
    return Engine::Get<DeviceInfo>().Facts().kind == "Handheld" ? ETargetPlatform::ANDROID
                                                                : ETargetPlatform::STANDALONE;
}

const std::string& AnalyticsSystem_Internal::ENDPOINT() { return OnlineSettings::Current().analyticsEndpoint; }

bool AnalyticsSystem_Internal::CustomEvent(const std::string& eventId, const AnalyticsData& eventData) {
    GlobalDownloadQueue* queue = ENDPOINT().empty() ? nullptr : GlobalDownloadQueue::_pInstance();
    if (!queue) return false;
    const auto request = std::make_shared<DownloadRequest_RemoteOnly>();
    request->formData = BuildFormData(eventId, eventData);
    request->_maxDownloadBytes = MAX_RESPONSE_BYTES;
    request->_requestDeadline = POST_DEADLINE;
    request->requestUrl(ENDPOINT());
    queue->Download(request, std::string(DOWNLOAD_QUEUE_GROUP_ID));
    return true;
}

std::vector<FormDataEntry> AnalyticsSystem_Internal::BuildFormData(const std::string& eventId,
                                                                   const AnalyticsData& eventData) {
    const DeviceFacts& device = Engine::Get<DeviceInfo>().Facts();
    std::vector<FormDataEntry> form{
        {"command", "saveAnalytics", true},
        {"projectID", QuarnBuildInfo::_pProjectCode(), true},
        {"platform", EnumName(_pTargetPlatform()), true},
        {"profile", QuarnBuildInfo::_pBuildId(), true},
        {"appVersion", QuarnBuildInfo::_pBundleVersion(), true},
        {"deviceID", device.uniqueId, true},
        {"userID", UserTrackingFacade::TryGetUserID().value_or(""), true},
        {"eventID", eventId, true},
        {"params", ToJson(eventData), true},
    };
    FormDataEncryption::EncryptImmediate(form, std::nullopt, "x");
    return form;
}

}  // namespace KorviEngine::Analytics
