/*
 * Draws one cell of a debug page and carries out its press. Every constructor goes through the
 * first, which ties the button to its page and takes an id from it; the others add the text and
 * what a press does. Drawing asks the manager for the cell, and a press runs the action or opens a
 * page, then reads the text again.
 */
#include "debug/menu/KorviDebugMenuButton.h"

#include "debug/gui/Gui.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/core/Errors.h"

KorviDebugMenuButton::KorviDebugMenuButton(KorviDebugMenu& parentMenu)
    : _parentMenu(parentMenu), _buttonId(parentMenu.GenerateButtonId()) {}

KorviDebugMenuButton::KorviDebugMenuButton(KorviDebugMenu& parentMenu, std::string text, Action onPress)
    : KorviDebugMenuButton(parentMenu) {
    _buttonText = std::move(text);
    _onPress = std::move(onPress);
}

KorviDebugMenuButton::KorviDebugMenuButton(KorviDebugMenu& parentMenu, TextFunction getText, Action onPress)
    : KorviDebugMenuButton(parentMenu) {
    _getButtonText = std::move(getText);
    _onPress = std::move(onPress);
    RefreshButtonText();
}

KorviDebugMenuButton::KorviDebugMenuButton(KorviDebugMenu& parentMenu, std::shared_ptr<KorviDebugMenu> navigateTo)
    : KorviDebugMenuButton(parentMenu) {
    if (!navigateTo) throw ArgumentError("A button that opens a page needs the page");
    // The name is read before the pointer is moved from. No text function is set here, so a
    // refresh leaves this copy as it is.
    _buttonText = navigateTo->Name();
    _navigateToOnPress = std::move(navigateTo);
}

std::string KorviDebugMenuButton::ToString() const { return _buttonId + " [KorviDebugMenuButton]"; }

void KorviDebugMenuButton::RefreshButtonText() {
    if (_getButtonText) _buttonText = _getButtonText();
}

void KorviDebugMenuButton::DrawGui(int buttonIndex) {
    KorviDebugMenuManager* manager = KorviDebugMenuManager::_pInstance();
    if (!manager) return;
    const Rect cell = manager->GetButtonPosition(buttonIndex, &_parentMenu);
    if (Gui::Button(cell)) Press(*manager);
    // Drawn after the press is handled, so text changed by the press already shows in this pass.
    Gui::Label(cell, _buttonText, manager->_buttonTextStyle);
}

void KorviDebugMenuButton::Press(KorviDebugMenuManager& manager) {
    // The copy keeps the callable alive while it runs, even if the action assigns a new one to
    // _onPress.
    if (const Action action = _onPress) {
        action();
    } else if (_navigateToOnPress) {
        manager.NavigateTo(_navigateToOnPress);
    }
    RefreshButtonText();
}
