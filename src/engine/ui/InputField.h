#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Control.h"

class Label;

/// Text that the keyboard edits once it has been touched, until a finger goes down elsewhere. Control+C copies all of
/// it.
class InputField : public Control {
public:
    static void Describe(TypeBuilder<InputField>& type);
    InputField();

    const std::string& GetText() const { return _text; }
    void SetText(std::string_view text);

    bool IsReadOnly() const { return _isReadOnly; }
    void SetReadOnly(bool isReadOnly) { _isReadOnly = isReadOnly; }

    /// Whether Enter makes a new line, rather than ending the editing.
    bool IsMultiline() const { return _isMultiline; }
    void SetMultiline(bool isMultiline) { _isMultiline = isMultiline; }

    bool IsFocused() const { return _isFocused; }

    void OnPointerDown(const PointerEvent& event) override;

    Event<const std::string&> _OnTextChanged;

private:
    void OnDisable() override;
    void OnFrame() override;

    Label* ShownBy() const;
    void Edit(std::u32string& text, char32_t typed);
    void Show();

    std::string _text;
    /// Unless set, the first label on or below its object.
    Ref<Label> _label;
    bool _isReadOnly = false;
    bool _isMultiline = false;

    bool _isFocused = false;
    size_t _caret = 0;
};
