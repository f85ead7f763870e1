#pragma once

#include <string>

#include "presentation/screens/ScreenBase.h"

class Label;

/// The countdown to a match. No part of the game shows it.
class ScreenGameIntro : public ScreenBaseT<ScreenGameIntro> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenGameIntro] ";

    static void Describe(TypeBuilder<ScreenGameIntro>& type);

    /// A text that differs from the last one arrives with a punch.
    void SetCountText(const std::string& text);

private:
    void OnShowScreen() override;

    Ref<Label> _matchStartCountText;

    std::string _previousCountText;
};
