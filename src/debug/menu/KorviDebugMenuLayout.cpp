/*
 * Turns the menu's settings, given as screen fractions and virtual heights, into pixels.
 * RecalculateMenuSizes stores the areas and font sizes, and the button methods then derive each
 * cell from the stored button area, so they give useful results only after it has run.
 */
#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/core/Display.h"

namespace {

// A row of n cells has n + 1 gaps, one at each end as well as those between. Room 605 with 6 cells
// and spacing 5 gives (605 - 35) / 6 = 95. The cell count must be at least 1.
float CellSize(float room, int cells, float spacing) {
    return (room - spacing * static_cast<float>(cells + 1)) / static_cast<float>(cells);
}

}  // namespace

float KorviDebugMenuManager::_pVirtualSizeScale() const { return Display::Size().y / _virtualScreenHeight; }

// A screen 1080 high gives 1080 / 768 * 20 = 28.125 with the default settings, floored to 28.
int KorviDebugMenuManager::_pScrollBarWidth() const { return Math::FloorToInt(_pVirtualSizeScale() * _scrollBarWidth); }

Rect KorviDebugMenuManager::DecimaltoScreenRect(Rect rect) {
    const Vector2 screen = Display::Size();
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

Rect KorviDebugMenuManager::BesideScrollBar(Rect area) const {
    area.width -= static_cast<float>(_pScrollBarWidth()) + TEXT_AREA_PADDING;
    return area;
}

void KorviDebugMenuManager::RecalculateMenuSizes() {
    _menuTitleArea = DecimaltoScreenRect(_titleArea);
    _menuInfoDisplayArea = DecimaltoScreenRect(_infoDisplayArea);
    _menuButtonArea = DecimaltoScreenRect(_buttonArea);
    const Vector2 inset = Vector2::One() * TEXT_AREA_PADDING;
    _infoTextDisplayArea = Rect::FromMinMax(_menuInfoDisplayArea.Min() + inset, _menuInfoDisplayArea.Max() - inset);

    const float scale = _pVirtualSizeScale();
    // Scaled from the stored design height, not from fontSize itself, so repeated calls do not
    // compound the scale.
    _titleTextStyle.fontSize = Math::FloorToInt(scale * _titleTextFontHeight);
    _infoTextStyle.fontSize = Math::FloorToInt(scale * _infoTextFontHeight);
    _buttonTextStyle.fontSize = Math::FloorToInt(scale * _buttonTextFont);
    _debugMenuSkin.scrollBarThickness = _debugMenuSkin.sliderThickness = static_cast<float>(_pScrollBarWidth());

    // Walks a copy of the stack, so a page that opens or closes others while it recalculates
    // cannot invalidate the loop.
    for (const Page& page : std::vector(_navigationStack)) page->RecalculateSizes();
    _lastScreenWidth = Display::Size().x;
    _lastScreenHeight = Display::Size().y;
}

int KorviDebugMenuManager::ColumnCount(const KorviDebugMenu* page) const {
    return page ? page->_pColumnCount() : _pButtonColumnCountDefault();
}

float KorviDebugMenuManager::GetButtonWidth(const KorviDebugMenu* page) const {
    return CellSize(_menuButtonArea.width, ColumnCount(page), _buttonSpacing);
}

// The row count is the same for every page; only the columns can differ.
float KorviDebugMenuManager::GetButtonHeight(const KorviDebugMenu* /*page*/) const {
    return CellSize(_menuButtonArea.height, _pButtonRowCountDefault(), _buttonSpacing);
}

// With 6 columns, spacing 5 and cells of 95 by 100, position 8 is row 1, column 2, and so lies at
// x = 5 + 100 * 2 = 205, y = 5 + 105 = 110.
Rect KorviDebugMenuManager::GetButtonPosition(int position, const KorviDebugMenu* page) const {
    const int row = position / ColumnCount(page);
    const int column = position % ColumnCount(page);
    const float width = GetButtonWidth(page);
    const float height = GetButtonHeight(page);
    return {_buttonSpacing + (width + _buttonSpacing) * static_cast<float>(column),
            _buttonSpacing + (height + _buttonSpacing) * static_cast<float>(row), width, height};
}
