/*
 * Reads the online settings from content into one shared, constant object.
 */
#include "services/net/OnlineSettings.h"

#include "engine/content/Content.h"
#include "engine/content/ContentContext.h"

void Describe(TypeBuilder<OnlineSettings>& type) {
    type.Field("timeServer", &OnlineSettings::timeServer)
        .Field("analyticsEndpoint", &OnlineSettings::analyticsEndpoint)
        .Field("scramblerKey", &OnlineSettings::scramblerKey)
        .Field("scramblerAddend", &OnlineSettings::scramblerAddend);
}

const OnlineSettings& OnlineSettings::Current() {
    // Loaded on the first call and kept for the rest of the run. If loading throws, the object
    // stays unset and the next call tries again.
    static const OnlineSettings settings = [] {
        const Json& json = Content::LoadJson("settings/Online");
        return InContext("settings/Online.json", [&] { return Content::Read<OnlineSettings>(json); });
    }();
    return settings;
}
