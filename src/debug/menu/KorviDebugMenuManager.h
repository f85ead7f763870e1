#pragma once

#include <memory>
#include <string>
#include <vector>

#include "debug/gui/GuiStyle.h"
#include "debug/menu/KorviDebugMenu.h"
#include "engine/scene/SceneObject.h"

class Texture;

/// The debug menu: the registered pages, the stack of those that are open, and where they lie on the screen. Holding
/// F12, or three fingers, opens it.
class KorviDebugMenuManager : public Component {
public:
    using Page = std::shared_ptr<KorviDebugMenu>;

    static constexpr const char* LOG_TAG = "[KorviDebugMenuManager] ";
    static constexpr const char* DEBUG_MENU_VERSION = "1.0";
    static constexpr float TEXT_AREA_PADDING = 5;
    static constexpr const char* DPADUI_BUTTON_NAME_DEFAULT = "Submit";
    static constexpr const char* DPADUI_BUTTON_NAME = DPADUI_BUTTON_NAME_DEFAULT;
    static constexpr const char* MONOSPACE_FONT_NAME = "Droid Sans Mono";

    static void Describe(TypeBuilder<KorviDebugMenuManager>& type);
    static KorviDebugMenuManager* _pInstance() { return _instance; }

    /// The registries need no manager, and are read at each opening: root pages are listed on the main page, core
    /// pages on "CORE TECH".
    static void RegisterRootDebugMenu(const Page& page);
    static void RegisterCoreDebugMenu(const Page& page);
    static void UnregisterRootDebugMenu(std::string_view name);
    static void UnregisterRootDebugMenu(const Page& page);
    static void UnregisterCoreDebugMenu(std::string_view name);
    static void UnregisterCoreDebugMenu(const Page& page);
    static bool HasRootDebugMenu(std::string_view name);

    static void NavigateBack();

    /// Opens the main page. Does nothing before the manager's first frame.
    void OnShow();
    void NavigateTo(Page page);
    void NavigateToPrevious();
    void ExitAllMenus();
    void ShowMenu(KorviDebugMenu& page, bool isNavigateBack);
    void HideMenu(KorviDebugMenu& page, bool isNavigateBack);
    bool _pIsShowing() const { return !_navigationStack.empty(); }
    /// Null while the menu is closed.
    Page TopPage() const { return _pIsShowing() ? _navigationStack.back() : nullptr; }

    static bool IsMenuLaunchInputHeld_Keyboard();
    static bool IsMenuLaunchInputHeld_TouchScreen();
    static bool IsMenuLaunchInputHeld_AppleTV();

    void RecalculateMenuSizes();
    static Rect DecimaltoScreenRect(Rect rect);
    /// From the top left of the button area. Positions beyond the grid go on downwards.
    Rect GetButtonPosition(int position, const KorviDebugMenu* page) const;
    float GetButtonWidth(const KorviDebugMenu* page) const;
    float GetButtonHeight(const KorviDebugMenu* page) const;
    Rect InfoTextDisplayArea() const { return _infoTextDisplayArea; }
    /// `area` narrowed to leave room for a scroll bar.
    Rect BesideScrollBar(Rect area) const;
    float _pVirtualSizeScale() const;
    int _pScrollBarWidth() const;
    int _pButtonColumnCountDefault() const { return std::max(1, _buttonColoumns); }
    int _pButtonRowCountDefault() const { return std::max(1, _buttonRows); }

    // The menu takes no d-pad focus.
    void OnRenderDpadUIButton(KorviDebugMenu::IDpadUIButton&, Rect) {}
    void OnDpadUIButtonsChanged(KorviDebugMenu&) {}
    bool IsDpadUIButtonPressed(const KorviDebugMenu::IDpadUIButton&) const { return false; }

    /// Font sizes are given for the virtual screen height, and follow the screen from the first frame on.
    GuiStyle _titleTextStyle;
    GuiStyle _infoTextStyle;
    GuiStyle _buttonTextStyle;
    GuiSkin _debugMenuSkin;

    /// In pixels.
    Rect _menuTitleArea;
    Rect _menuInfoDisplayArea;
    Rect _menuButtonArea;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    void Initialise();
    void WatchLaunchInput();
    void Draw();
    int ColumnCount(const KorviDebugMenu* page) const;

    static inline Ref<KorviDebugMenuManager> _instance;
    static inline std::vector<Page> _rootMenus;
    static inline std::vector<Page> _coreMenus;

    float _virtualScreenHeight = 768;
    /// Fractions of the screen.
    Rect _titleArea;
    Rect _infoDisplayArea;
    Rect _buttonArea;
    int _buttonColoumns = 6;
    int _buttonRows = 4;
    float _holdTimeToShowMenu = 0;
    float _buttonSpacing = 5;
    float _scrollBarWidth = 20;

    std::string _monoSpaceFont;
    Rect _infoTextDisplayArea;
    /// How long a launch input has been held.
    float _menuTimer = 0;
    Page _mainMenu;
    Page _coreMenu;
    std::vector<Page> _navigationStack;
    Ref<Texture> _blackPixel;
    float _titleTextFontHeight = -1;
    float _infoTextFontHeight = -1;
    float _buttonTextFont = -1;
    float _lastScreenWidth = -1;
    float _lastScreenHeight = -1;
};
