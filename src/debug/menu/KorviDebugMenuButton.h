/*
 * Declares a button that is both a drawn cell of a debug page and a target for d-pad focus. Its
 * label is either fixed text or the result of a function, and its press either runs an action or
 * opens another page. The nested class lets parts of a button be focused separately, passing
 * questions about menu and screen on to the button that holds them.
 */
#pragma once

#include "debug/menu/KorviDebugMenu.h"

class KorviDebugMenuManager;

/// A cell of a page's grid. Making one does not add it to the page, which must outlive it.
class KorviDebugMenuButton : public KorviDebugMenu::IDpadUIButton {
public:
    using Action = KorviDebugMenu::Action;
    using TextFunction = KorviDebugMenu::TextFunction;
    using IScreen = KorviEngine::DpadUI::IScreen;

    /// A focusable part of a button.
    class DpadUINestedButton : public KorviDebugMenu::IDpadUIButton {
    public:
        // Keeps a reference to the button, which must therefore outlive this part. The id is built
        // once: a button id of "p1" and a nested id of "up" give "p1_up".
        DpadUINestedButton(const KorviDebugMenuButton& parentButton, const std::string& nestedId)
            : _parentButton(parentButton), _buttonId(parentButton._pButtonId() + "_" + nestedId) {}

        KorviDebugMenu* _pMenu() const override { return _parentButton._pMenu(); }
        const std::string& _pButtonId() const override { return _buttonId; }
        void SetRect(Rect rect) override { _rect = rect; }
        IScreen* _pScreen() const override { return _parentButton._pScreen(); }
        Rect _pRect() const override { return _rect; }
        int _pDepth() const override { return 0; }
        bool _pIsVisible() const override { return true; }
        void RefreshRect() override {}
        void OnGainedFocus() override {}
        void OnLostFocus() override {}

    private:
        const KorviDebugMenuButton& _parentButton;
        std::string _buttonId;
        Rect _rect;
    };

    explicit KorviDebugMenuButton(KorviDebugMenu& parentMenu);
    KorviDebugMenuButton(KorviDebugMenu& parentMenu, std::string text, Action onPress);
    KorviDebugMenuButton(KorviDebugMenu& parentMenu, TextFunction getText, Action onPress);
    KorviDebugMenuButton(KorviDebugMenu& parentMenu, std::shared_ptr<KorviDebugMenu> navigateTo);

    virtual std::string ToString() const;
    // Reading the text here lets a label that depends on outside state be current when its page
    // opens. An override that leaves this out shows the text of the last refresh.
    virtual void OnShow() { RefreshButtonText(); }
    virtual void DrawGui(int buttonIndex);
    void RefreshButtonText();

    KorviDebugMenu* _pMenu() const override { return &_parentMenu; }
    const std::string& _pButtonId() const override { return _buttonId; }
    void SetRect(Rect rect) override { _buttonRect = rect; }
    // The page is itself the screen, so this and _pMenu lead to the same object.
    IScreen* _pScreen() const override { return &_parentMenu; }
    Rect _pRect() const override { return _buttonRect; }
    int _pDepth() const override { return 0; }
    bool _pIsVisible() const override { return true; }
    void RefreshRect() override {}
    void OnGainedFocus() override {}
    void OnLostFocus() override {}

    // The label as drawn. While _getButtonText is set, a refresh overwrites whatever was assigned
    // here.
    std::string _buttonText;
    /// Read when the button is shown, and after each press.
    TextFunction _getButtonText;
    Action _onPress;
    /// Opened by a press when there is no action.
    std::shared_ptr<KorviDebugMenu> _navigateToOnPress;

private:
    void Press(KorviDebugMenuManager& manager);

    KorviDebugMenu& _parentMenu;
    // Fixed at construction; nested parts copy it into their own ids.
    std::string _buttonId;
    Rect _buttonRect;
};
