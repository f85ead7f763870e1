#pragma once

#include <functional>
#include <string>
#include <vector>

/// A page of the debug menu, as told by code that lies below the debug layer. That layer builds the real page from it.
struct DebugPageDescription {
    struct Button {
        std::string text;
        std::function<void()> onPress;
    };

    std::string name;
    std::function<std::string()> infoText;
    bool continuouslyRefreshInfoText = false;
    bool addTextRefreshButton = true;
    std::vector<Button> buttons;
};
