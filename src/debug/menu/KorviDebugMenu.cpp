#include "debug/menu/KorviDebugMenu.h"

#include <algorithm>
#include <utility>

#include "debug/gui/Gui.h"
#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "foundation/extensions/VectorExtensions.h"
#include "foundation/misc/DebugPageDescription.h"

namespace {

constexpr float kFreeCellAlpha = 0.5f;

KorviDebugMenuManager* Manager() { return KorviDebugMenuManager::_pInstance(); }

}  // namespace

std::shared_ptr<KorviDebugMenu> KorviDebugMenu::From(const DebugPageDescription& description) {
    auto page = std::make_shared<KorviDebugMenu>(description.name, description.continuouslyRefreshInfoText);
    if (description.infoText) page->AddInfoTextFunction(description.infoText, description.addTextRefreshButton);
    for (const auto& button : description.buttons) page->AddNewButton(button.text, button.onPress);
    return page;
}

KorviDebugMenu::KorviDebugMenu(std::string name, bool continuouslyRefreshInfoText)
    : _pContinuouslyRefreshInfoText(continuouslyRefreshInfoText), _debugMenuName(std::move(name)) {
    AddBackButton();
}

void KorviDebugMenu::AddBackButton() {
    AddNewButton([this] { return _pBackButtonText(); }, &KorviDebugMenuManager::NavigateBack);
}

std::string KorviDebugMenu::_pBackButtonText() const {
    return _pOverrideBackButtonText.empty() ? "..." : _pOverrideBackButtonText;
}

void KorviDebugMenu::AddButton(ButtonPtr button) {
    if (!button || std::ranges::count(_debugMenuButtons, button) > 0) return;
    _debugMenuButtons.push_back(button);
    RefreshButtonRect();
    if (_isShowing) button->OnShow();
}

void KorviDebugMenu::RemoveButton(const ButtonPtr& button) {
    const auto found = std::ranges::find(_debugMenuButtons, button);
    if (found == _debugMenuButtons.end()) return;
    _debugMenuButtons.erase(found);
    RefreshButtonRect();
}

void KorviDebugMenu::RemoveAllButtons() {
    _debugMenuButtons.clear();
    AddBackButton();
}

KorviDebugMenu::ButtonPtr KorviDebugMenu::FindButtonByNavigateTo(const KorviDebugMenu& page) const {
    const auto opensPage = [&](const ButtonPtr& button) { return button->_navigateToOnPress.get() == &page; };
    const auto found = std::ranges::find_if(_debugMenuButtons, opensPage);
    return found == _debugMenuButtons.end() ? nullptr : *found;
}

std::string KorviDebugMenu::GenerateButtonId() {
    return _debugMenuName + "_Button_" + std::to_string(_buttonIdGenerator._pNew());
}

void KorviDebugMenu::AddInfoTextFunction(TextFunction function, bool addTextRefreshButton) {
    _refreshTextAreaFunction = std::move(function);
    if (addTextRefreshButton) AddNewButton("Refresh Info", [this] { RefreshText(); });
}

std::optional<std::string> KorviDebugMenu::_pInfoText() const {
    return _refreshTextAreaFunction ? std::optional(_refreshTextAreaFunction()) : std::nullopt;
}

void KorviDebugMenu::_pInfoText(std::string text) {
    TextFunction previous = std::exchange(_refreshTextAreaFunction, [text = std::move(text)] { return text; });
    RefreshText();
    _refreshTextAreaFunction = std::move(previous);
}

void KorviDebugMenu::Show(int depth) {
    OnPreShow();
    _isShowing = true;
    RecalculateSizes();
    for (const ButtonPtr& button : std::vector(_debugMenuButtons)) button->OnShow();
    _menuDepth = depth;
    OnShown();
    _onShown.Raise(*this);
}

void KorviDebugMenu::Hide() {
    _menuDepth = -1;
    _isShowing = false;
    OnHidden();
    _onHidden.Raise(*this);
}

int KorviDebugMenu::_pColumnCount() const {
    return _pIsSingleColumn || !Manager() ? 1 : Manager()->_pButtonColumnCountDefault();
}

int KorviDebugMenu::_pRowCount() const { return Manager() ? Manager()->_pButtonRowCountDefault() : 1; }

void KorviDebugMenu::RecalculateSizes() {
    _infoScrollPosition = _buttonScrollPosition = {};
    RefreshText();
    RefreshButtonRect();
}

void KorviDebugMenu::RefreshButtonRect() {
    if (!Manager()) return;
    _buttonRect = Manager()->GetButtonPosition(0, this);
    for (int position = 1; position < std::ssize(_debugMenuButtons); ++position) {
        _buttonRect = Extensions::Combine(_buttonRect, Manager()->GetButtonPosition(position, this));
    }
    _buttonRect = Manager()->BesideScrollBar(_buttonRect);
}

void KorviDebugMenu::RefreshText() {
    if (_refreshTextAreaFunction) {
        _debugText = _refreshTextAreaFunction();
        _hasTextDefined = true;
    }
    if (!Manager()) return;
    _textContentRect = Manager()->BesideScrollBar(Manager()->InfoTextDisplayArea());
    if (!_hasTextDefined) return;
    const Vector2 size = Gui::TextSize(_debugText, Manager()->_infoTextStyle);
    _textContentRect.width = size.x + 1;
    _textContentRect.height = size.y;
}

void KorviDebugMenu::DrawGui() {
    if (!Manager()) return;
    Gui::Label(Manager()->_menuTitleArea, _debugMenuName, Manager()->_titleTextStyle);
    DrawButtons();
    if (Manager()) DrawInfoText();
    if (_pContinuouslyRefreshInfoText) RefreshText();
}

void KorviDebugMenu::DrawButtons() {
    Gui::ScrollView(Manager()->_menuButtonArea, _buttonScrollPosition, _buttonRect, [this] {
        const Gui::State before = Gui::Current();
        Gui::Current().isEnabled = true;
        // A press may rebuild the list.
        const std::vector<ButtonPtr> buttons = _debugMenuButtons;
        int position = 0;
        for (const ButtonPtr& button : buttons) button->DrawGui(position++);
        DrawFreeCells(position);
        Gui::Current() = before;
    });
}

void KorviDebugMenu::DrawFreeCells(int first) const {
    Gui::Current().isEnabled = false;
    Gui::Current().color.a = kFreeCellAlpha;
    for (int position = first; Manager() && position < _pColumnCount() * _pRowCount(); ++position) {
        Gui::Button(Manager()->GetButtonPosition(position, this));
    }
}

void KorviDebugMenu::DrawInfoText() {
    const GuiStyle& style = Manager()->_infoTextStyle;
    Gui::ScrollView(Manager()->InfoTextDisplayArea(), _infoScrollPosition, _textContentRect, [&] {
        if (_hasTextDefined) return Gui::Label(_textContentRect, _debugText, style);
        if (_drawInfoAreaGUI) _drawInfoAreaGUI(_textContentRect, style);
    });
}
