/*
 * A touch gives the field focus and places the caret; each frame then applies the typed characters
 * to a UTF-32 copy, so that the caret counts code points and not bytes. The result goes back
 * through `SetText`, which raises the event once per frame of typing, and `Show` passes text and
 * caret to the label.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/input/Input.h"
#include "engine/input/InputSource.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

void InputField::Describe(TypeBuilder<InputField>& type) {
    type.Base<Control>()
        .Field("text", &InputField::_text)
        .Field("label", &InputField::_label)
        .Field("readOnly", &InputField::_isReadOnly)
        .Field("multiline", &InputField::_isMultiline);
}

// White leaves the tint as it is, so a press does not shade the field.
InputField::InputField() { _pressedTint = Color::White(); }

Label* InputField::ShownBy() const { return _label ? _label.Get() : Object().GetComponentInChildren<Label>(); }

void InputField::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    Show();
    _OnTextChanged.Raise(_text);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    _isFocused = IsInteractable();
    if (const Label* label = ShownBy()) _caret = label->CaretAt(event.position);
}

void InputField::OnDisable() {
    Control::OnDisable();
    _isFocused = false;
}

void InputField::OnFrame() {
    // A pointer press that did not land on this field ends the editing. `OnPointerDown` must have
    // run before this, or a first touch would lose its focus at once.
    if ((Input::PointerPressed() && !IsPressed()) || !IsInteractable()) _isFocused = false;
    if (_isFocused && !Input::Typed().empty()) {
        std::u32string text = Text::ToUtf32(_text);
        // The text may have been set to something shorter since the caret was placed.
        _caret = std::min(_caret, text.size());
        for (const char32_t typed : Input::Typed()) {
            // Enter can end the editing partway, and the characters after it are then dropped.
            if (_isFocused) Edit(text, typed);
        }
        SetText(Text::FromUtf32(text));
    }
    Show();
}

void InputField::Edit(std::u32string& text, char32_t typed) {
    if (typed == EditKey::kCopy) return Input::CopyToClipboard(Text::FromUtf32(text));
    // Comes after the copy, which a read-only field still allows.
    if (_isReadOnly) return;

    if (typed == EditKey::kLeft) {
        if (_caret > 0) --_caret;
    } else if (typed == EditKey::kRight) {
        if (_caret < text.size()) ++_caret;
    } else if (typed == EditKey::kBackspace) {
        if (_caret > 0) text.erase(--_caret, 1);
    } else if (typed == EditKey::kDelete) {
        // At the end of the text this erases nothing.
        text.erase(_caret, 1);
    } else if (typed == EditKey::kEnter && !_isMultiline) {
        _isFocused = false;
    } else {
        text.insert(_caret++, 1, typed);
    }
}

void InputField::Show() {
    Label* label = ShownBy();
    if (!label) return;
    label->SetRichText(false);
    label->SetText(_text);
    label->ShowCaret(_isFocused && !_isReadOnly ? std::optional(static_cast<int>(_caret)) : std::nullopt);
}
