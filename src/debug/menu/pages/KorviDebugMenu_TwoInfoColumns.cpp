/*
 * Splits the info area into two equal halves that scroll separately. RefreshText fetches both
 * texts and then measures them, and DrawInfoText draws from the stored rectangles, so a refresh
 * has to come before the first drawing.
 */
#include "debug/menu/pages/KorviDebugMenu_TwoInfoColumns.h"

#include "debug/gui/Gui.h"
#include "debug/menu/KorviDebugMenuManager.h"

namespace {

Rect ContentRect(const KorviDebugMenuManager& manager, Rect side, std::string_view text) {
    Rect content = manager.BesideScrollBar(side);
    // The height depends on the width, as text wraps, so the width has to be settled first.
    content.height = Gui::TextHeight(text, manager._infoTextStyle, content.width);
    return content;
}

void DrawColumn(Rect side, Vector2& scroll, Rect content, std::string_view text) {
    const GuiStyle& style = KorviDebugMenuManager::_pInstance()->_infoTextStyle;
    Gui::ScrollView(side, scroll, content, [&] { Gui::Label(content, text, style); });
}

}  // namespace

void KorviDebugMenu_TwoInfoColumns::AddInfoTextFunction(TextFunction left, TextFunction right,
                                                        bool addTextRefreshButton) {
    // Stored first, so that the right text is ready should the base refresh at once.
    _secondColoumTextFunction = std::move(right);
    AddInfoTextFunction(std::move(left), addTextRefreshButton);
}

void KorviDebugMenu_TwoInfoColumns::SplitInfoArea() {
    const auto* manager = KorviDebugMenuManager::_pInstance();
    if (!manager) return;
    _leftSide = manager->InfoTextDisplayArea();
    _leftSide.width /= 2;
    // An area at x 10 with width 400 gives halves at 10 and 210, each 200 wide.
    _rightSide = _leftSide;
    _rightSide.x += _leftSide.width;
}

void KorviDebugMenu_TwoInfoColumns::RefreshText() {
    if (_secondColoumTextFunction) {
        _secondColumnDebugInfo = _secondColoumTextFunction();
        _hasDefinedSecondColoumn = true;
    }
    // The base runs before the measuring below, which reads `_debugText`.
    KorviDebugMenu::RefreshText();
    const auto* manager = KorviDebugMenuManager::_pInstance();
    // Without a manager the texts are still renewed, but there is no area to measure them for.
    if (!manager) return;
    // The window may have been resized since the page was shown.
    SplitInfoArea();
    _leftTextContentRect = ContentRect(*manager, _leftSide, _debugText);
    _rightTextContentRect = ContentRect(*manager, _leftSide, _secondColumnDebugInfo);
}

void KorviDebugMenu_TwoInfoColumns::DrawInfoText() {
    if (!_hasTextDefined) return;
    DrawColumn(_leftSide, _leftScrollPosition, _leftTextContentRect, _debugText);
    if (_hasDefinedSecondColoumn) {
        DrawColumn(_rightSide, _rightScrollPosition, _rightTextContentRect, _secondColumnDebugInfo);
    }
}
