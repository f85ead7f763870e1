#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Rect.h"
#include "foundation/misc/SimpleIntegerIdGenerator.h"
#include "presentation/ui/DpadUI.h"

class KorviDebugMenuButton;
struct DebugPageDescription;
struct GuiStyle;

/// A page of the debug menu: a title, a grid of buttons and an info area. It can be built and filled without a
/// manager; laying it out and drawing it wait for one.
class KorviDebugMenu : public KorviEngine::DpadUI::IScreen {
public:
    using ButtonPtr = std::shared_ptr<KorviDebugMenuButton>;
    using TextFunction = std::function<std::string()>;
    using Action = std::function<void()>;
    using DDrawInfoAreaGUI = std::function<void(Rect contentRect, const GuiStyle& style)>;
    using IElement = KorviEngine::DpadUI::IElement;

    class IDpadUIButton : public IElement {
    public:
        virtual KorviDebugMenu* _pMenu() const = 0;
        virtual const std::string& _pButtonId() const = 0;
        virtual void SetRect(Rect rect) = 0;
    };

    static constexpr const char* NEW_LINE = "\n\r";
    static constexpr const char* TAB = "\t";
    static constexpr const char* DOUBLE_TAB = "\t\t";

    static std::shared_ptr<KorviDebugMenu> From(const DebugPageDescription& description);

    explicit KorviDebugMenu(std::string name, bool continuouslyRefreshInfoText = false);
    KorviDebugMenu(const KorviDebugMenu&) = delete;
    KorviDebugMenu& operator=(const KorviDebugMenu&) = delete;

    const std::string& Name() const { return _debugMenuName; }
    /// The back button comes first.
    const std::vector<ButtonPtr>& Buttons() const { return _debugMenuButtons; }
    /// The info text as it was last made or set.
    const std::string& ShownText() const { return _debugText; }

    void AddButton(ButtonPtr button);
    /// Makes a button for this page from what `KorviDebugMenuButton` takes after its page, and adds it.
    template <class... Args>
    ButtonPtr AddNewButton(Args&&... args) {
        auto button = std::make_shared<KorviDebugMenuButton>(*this, std::forward<Args>(args)...);
        AddButton(button);
        return button;
    }
    void RemoveButton(const ButtonPtr& button);
    /// Leaves a new back button.
    void RemoveAllButtons();
    ButtonPtr FindButtonByNavigateTo(const KorviDebugMenu& page) const;
    std::string GenerateButtonId();

    void AddInfoTextFunction(TextFunction function, bool addTextRefreshButton = true);
    /// Draws the info area of a page that has no text.
    void AddInfoAreaFunction(DDrawInfoAreaGUI callback) { _drawInfoAreaGUI = std::move(callback); }
    /// Runs the text function, if there is one.
    std::optional<std::string> _pInfoText() const;
    /// Shows until the text function, if there is one, runs again.
    void _pInfoText(std::string text);

    void Show(int depth);
    void Hide();
    bool _pIsShowing() const { return _isShowing; }
    int _pColumnCount() const;
    int _pRowCount() const;
    std::string _pBackButtonText() const;

    virtual void DrawGui();
    virtual void RecalculateSizes();
    virtual void RefreshText();

    // A page blocks the d-pad focus, and offers it nothing.
    int _pElementCount() const override { return 0; }
    IElement* GetElement(int) override { return nullptr; }
    IElement* _pInitialFocusElement() override { return nullptr; }
    int _pDepth() const override { return _menuDepth; }
    bool _pIsBlocking() const override { return true; }
    bool _pIsScrollingHorizontal() const override { return false; }
    bool _pIsScrollingVertical() const override { return true; }
    std::optional<int> GetBlockingElementDepth() const override { return std::nullopt; }
    void OnElementGainedFocus(IElement*) override {}
    void OnElementLostFocus(IElement*) override {}
    void OnRenderDpadUIButton(IDpadUIButton&, Rect) {}
    void OnRemoveDpadUIButton(IDpadUIButton&) {}

    Event<KorviDebugMenu&> _onShown;
    Event<KorviDebugMenu&> _onHidden;
    bool _pIsSingleColumn = false;
    bool _pContinuouslyRefreshInfoText;
    std::string _pOverrideBackButtonText;

protected:
    virtual void OnPreShow() {}
    virtual void OnShown() {}
    virtual void OnHidden() {}
    virtual void DrawButtons();
    virtual void DrawInfoText();

    std::string _debugMenuName;
    std::string _debugText;
    bool _hasTextDefined = false;

private:
    void AddBackButton();
    void RefreshButtonRect();
    void DrawFreeCells(int first) const;

    std::vector<ButtonPtr> _debugMenuButtons;
    KorviEngine::SimpleIntegerIdGenerator _buttonIdGenerator;
    TextFunction _refreshTextAreaFunction;
    DDrawInfoAreaGUI _drawInfoAreaGUI;
    Vector2 _infoScrollPosition;
    Vector2 _buttonScrollPosition;
    Rect _textContentRect;
    Rect _buttonRect;
    bool _isShowing = false;
    int _menuDepth = -1;
};
