#pragma once

#include <string>

/// What "settings/Online" says. With an empty address, its service contacts nobody.
struct OnlineSettings {
    static const OnlineSettings& Current();

    std::string timeServer;
    std::string analyticsEndpoint;
    /// The scrambler's alphabet and addend, which the receiving end must share.
    std::string scramblerKey = "qwhzkdmxbtfrvnpg";
    int scramblerAddend = 37;
};
