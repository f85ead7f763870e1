/*
 * Runs the debug menu: keeps the lists of registered pages, watches for the launch input and moves
 * through a stack of open pages. Other code may register pages before a manager exists, since the
 * lists are static. The first frame builds the built-in pages and subscribes the drawing; later
 * frames follow the screen size and the launch input. Opening rebuilds the two listing pages,
 * pushes the main one and blocks the input below, and closing the last page lifts that block. Only
 * the page on top of the stack is drawn.
 */
#include "debug/menu/KorviDebugMenuManager.h"

#include <algorithm>

#include "app/lifecycle/SoleInstance.h"
#include "debug/gui/Gui.h"
#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/pages/KorviDebugMenu_SceneHierarchy.h"
#include "debug/menu/pages/KorviDebugMenu_SystemInfo.h"
#include "debug/menu/pages/StandardPages.h"
#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Texture.h"
#include "foundation/text/Utils.h"
#include "presentation/ui/UIInputBlocker.h"

namespace {

using Page = KorviDebugMenuManager::Page;

// The count must match exactly, so four fingers do not open the menu.
constexpr int kLaunchFingers = 3;
/// Within 30 degrees of lying face down.
constexpr float kLaunchGravity = 0.866f;
constexpr Color kBackdrop{0.04f, 0.05f, 0.07f, 0.94f};

// Ignores null and a page already in the list. Pages are told apart by pointer, so two with the
// same name are both kept. The list keeps the order of registration, which is the order in which
// OnShow adds the buttons.
void Register(std::vector<Page>& pages, const Page& page) {
    if (page && std::ranges::count(pages, page) == 0) pages.push_back(page);
}

// Gives the first page of that name, or null when there is none.
Page Named(const std::vector<Page>& pages, std::string_view name) {
    const auto found = std::ranges::find(pages, name, &KorviDebugMenu::Name);
    return found == pages.end() ? nullptr : *found;
}

}  // namespace

void KorviDebugMenuManager::Describe(TypeBuilder<KorviDebugMenuManager>& type) {
    using Self = KorviDebugMenuManager;
    // Lists the adjustable settings only; state such as the page stack and the timer is left out.
    type.Field("_virtualScreenHeight", &Self::_virtualScreenHeight)
        .Field("_titleArea", &Self::_titleArea)
        .Field("_infoDisplayArea", &Self::_infoDisplayArea)
        .Field("_buttonArea", &Self::_buttonArea)
        .Field("_buttonColoumns", &Self::_buttonColoumns)
        .Field("_buttonRows", &Self::_buttonRows)
        .Field("_holdTimeToShowMenu", &Self::_holdTimeToShowMenu)
        .Field("_buttonSpacing", &Self::_buttonSpacing)
        .Field("_scrollBarWidth", &Self::_scrollBarWidth)
        .Field("_titleTextStyle", &Self::_titleTextStyle)
        .Field("_infoTextStyle", &Self::_infoTextStyle)
        .Field("_buttonTextStyle", &Self::_buttonTextStyle)
        .Field("_debugMenuSkin", &Self::_debugMenuSkin);
}

void KorviDebugMenuManager::RegisterRootDebugMenu(const Page& page) { Register(_rootMenus, page); }
void KorviDebugMenuManager::RegisterCoreDebugMenu(const Page& page) { Register(_coreMenus, page); }
void KorviDebugMenuManager::UnregisterRootDebugMenu(const Page& page) { std::erase(_rootMenus, page); }
void KorviDebugMenuManager::UnregisterCoreDebugMenu(const Page& page) { std::erase(_coreMenus, page); }
bool KorviDebugMenuManager::HasRootDebugMenu(std::string_view name) { return Named(_rootMenus, name) != nullptr; }

void KorviDebugMenuManager::UnregisterRootDebugMenu(std::string_view name) {
    // An unknown name gives null here. Register never lets null into the list, so nothing is then
    // erased.
    UnregisterRootDebugMenu(Named(_rootMenus, name));
}

void KorviDebugMenuManager::UnregisterCoreDebugMenu(std::string_view name) {
    UnregisterCoreDebugMenu(Named(_coreMenus, name));
}

void KorviDebugMenuManager::OnCreate() { ClaimSoleInstance(_instance, *this, LOG_TAG); }

void KorviDebugMenuManager::OnFirstFrame() {
    if (_instance == this) Initialise();
}

void KorviDebugMenuManager::OnFrame() {
    // A component that is not the current instance stays idle, so launch input is not handled
    // twice.
    if (_instance != this) return;
    if (Display::Size() != Vector2{_lastScreenWidth, _lastScreenHeight}) RecalculateMenuSizes();
    WatchLaunchInput();
}

void KorviDebugMenuManager::OnDestroy() {
    if (_instance != this) return;
    // Without this, destroying an open menu would leave its request to block input standing, with
    // no menu left to withdraw it.
    if (_pIsShowing() && !Engine::Current().IsQuitting()) KorviEngine::UIInputBlocker::RequestInputBlocked(false, this);
    Destroy(_blackPixel);
    _instance = nullptr;
}

void KorviDebugMenuManager::Initialise() {
    _infoTextStyle.font = _monoSpaceFont = Gui::FindFont(MONOSPACE_FONT_NAME);
    _mainMenu = std::make_shared<KorviDebugMenu_MainMenu>("MAIN DEBUG MENU");
    _coreMenu = std::make_shared<KorviDebugMenu>("CORE TECH");
    // The core page is registered like any other root page, which is how it gets its button on the
    // main page.
    RegisterRootDebugMenu(_coreMenu);
    RegisterCoreDebugMenu(std::make_shared<KorviDebugMenu_SystemInfo>("SYSTEM INFO"));
    RegisterCoreDebugMenu(std::make_shared<KorviDebugMenu_BuildInfo>("BUILD INFO"));
    RegisterCoreDebugMenu(std::make_shared<KorviDebugMenu_SceneHierarchy>("SCENE HIERARCHY", nullptr));
    StandardPages::AddSceneLoaderMenu();
    StandardPages::AddAssetLoggerMenu();
    _blackPixel = &Utils::GetSolidTexture(Color::Black());
    // The design heights must be saved before RecalculateMenuSizes, which overwrites each fontSize
    // with a scaled value and reads these fields to do so.
    _titleTextFontHeight = static_cast<float>(_titleTextStyle.fontSize);
    _infoTextFontHeight = static_cast<float>(_infoTextStyle.fontSize);
    _buttonTextFont = static_cast<float>(_buttonTextStyle.fontSize);
    RecalculateMenuSizes();
    // Comes last, so that drawing starts with the pages built and the areas calculated.
    Gui::OnDraw(Gui::Layer::Menu).Subscribe(this, &KorviDebugMenuManager::Draw);
}

bool KorviDebugMenuManager::IsMenuLaunchInputHeld_Keyboard() { return Input::KeyHeld(Key::F12); }
bool KorviDebugMenuManager::IsMenuLaunchInputHeld_TouchScreen() { return Input::TouchCount() == kLaunchFingers; }

bool KorviDebugMenuManager::IsMenuLaunchInputHeld_AppleTV() {
    // The sensor is checked first, so gravity is not read on a device without one. A z of 0.9
    // counts as held, 0.8 does not.
    return Input::HasTiltSensor() && Input::Gravity().z > kLaunchGravity;
}

void KorviDebugMenuManager::WatchLaunchInput() {
    const bool isAsked = !_pIsShowing() && (IsMenuLaunchInputHeld_Keyboard() || IsMenuLaunchInputHeld_TouchScreen() ||
                                            IsMenuLaunchInputHeld_AppleTV());
    // Uses unscaled time, so slowing or pausing the game does not stretch the hold. Letting go, or
    // an open menu, sets it back to 0. With a hold time of 0.5 and frames of 0.2, the sum runs
    // 0.2, 0.4, 0.6 and the menu opens on the third frame; with the default of 0 it opens on the
    // first.
    _menuTimer = isAsked ? _menuTimer + Time::UnscaledDelta() : 0;
    if (isAsked && _menuTimer >= _holdTimeToShowMenu) OnShow();
}

void KorviDebugMenuManager::Draw() {
    // Holding a shared pointer keeps the page alive through its own drawing, even when a button
    // pressed there takes it off the stack.
    const Page page = TopPage();
    if (!page) return;
    Gui::Current().skin = _debugMenuSkin;
    Gui::Current().backgroundColor = kBackdrop;
    Gui::Box(DecimaltoScreenRect({0, 0, 1, 1}), "");
    page->DrawGui();
}

void KorviDebugMenuManager::OnShow() {
    if (!_mainMenu) return;
    // Both listing pages are emptied and filled again, so a second opening does not repeat buttons
    // and pages registered or removed since then are taken into account.
    _mainMenu->RemoveAllButtons();
    _coreMenu->RemoveAllButtons();
    StandardPages::AddProfilerToggle(*_coreMenu);
    for (const Page& page : _rootMenus) _mainMenu->AddNewButton(page);
    for (const Page& page : _coreMenus) _coreMenu->AddNewButton(page);
    NavigateTo(_mainMenu);
    KorviEngine::UIInputBlocker::RequestInputBlocked(true, this);
}

void KorviDebugMenuManager::NavigateBack() {
    if (_instance) _instance->NavigateToPrevious();
}

void KorviDebugMenuManager::NavigateTo(Page page) {
    if (!page) return;
    // The page goes on the stack first, because ShowMenu looks up its position there.
    _navigationStack.push_back(page);
    ShowMenu(*page, false);
}

void KorviDebugMenuManager::NavigateToPrevious() {
    const Page left = TopPage();
    if (!left) return;
    HideMenu(*left, true);
    // Hiding a page may itself change the stack, so the entry is removed only if the same page is
    // still on top.
    if (TopPage() == left) _navigationStack.pop_back();
    if (const Page below = TopPage()) return ShowMenu(*below, true);
    // Reached only when the stack is empty; this withdraws the block requested in OnShow.
    KorviEngine::UIInputBlocker::RequestInputBlocked(false, this);
}

// Leaves one page at a time, so each is hidden in turn and the last one releases the input. The
// pages in between are shown briefly on the way.
void KorviDebugMenuManager::ExitAllMenus() {
    while (_pIsShowing()) NavigateToPrevious();
}

void KorviDebugMenuManager::ShowMenu(KorviDebugMenu& page, bool /*isNavigateBack*/) {
    // The page receives its depth in the stack: 0 for the main page, 1 for one opened from it, -1
    // if it is not on the stack. For a page that is open twice, the lower position is found.
    const auto entry = std::ranges::find_if(_navigationStack, [&](const Page& open) { return open.get() == &page; });
    page.Show(entry == _navigationStack.end() ? -1 : static_cast<int>(entry - _navigationStack.begin()));
}

void KorviDebugMenuManager::HideMenu(KorviDebugMenu& page, bool isNavigateBack) {
    // A page covered by a newer one is not hidden, only one that is being left.
    if (isNavigateBack) page.Hide();
}
