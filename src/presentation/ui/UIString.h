#pragma once

#include <optional>
#include <string>

#include "engine/core/Types.h"

namespace KorviEngine {

/// A text to show, with a flag that asks for its translation. The game has one language, so the final text is the text.
class UIString {
public:
    static void Describe(TypeBuilder<UIString>& type) {
        type.Field("_text", &UIString::_text).Field("_localize", &UIString::_localize);
    }

    void SetText(std::string text, bool localize) {
        if (text == _text && localize == _localize) return;
        _text = std::move(text);
        _localize = localize;
        SetFinalText();
    }

    const std::string& _pFinalText() const {
        CheckFinalText();
        return *_finalText;
    }
    const std::string& ToString() const { return _pFinalText(); }

    void SetFinalText() const { _finalText = _text; }
    void CheckFinalText() const {
        if (!_finalText) SetFinalText();
    }

private:
    std::string _text;
    bool _localize = false;
    mutable std::optional<std::string> _finalText;
};

}  // namespace KorviEngine
