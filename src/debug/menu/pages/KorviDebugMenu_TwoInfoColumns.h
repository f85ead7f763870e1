/*
 * Extends the one-text page with a second text function, and keeps for each column an area, a
 * scroll position and a content rectangle that refreshing sets and drawing uses.
 */
#pragma once

#include "debug/menu/KorviDebugMenu.h"

/// A page whose info area holds two texts side by side.
class KorviDebugMenu_TwoInfoColumns : public KorviDebugMenu {
public:
    using KorviDebugMenu::AddInfoTextFunction;
    using KorviDebugMenu::KorviDebugMenu;

    void AddInfoTextFunction(TextFunction left, TextFunction right, bool addTextRefreshButton);
    void RefreshText() override;
    const std::string& SecondColumnText() const { return _secondColumnDebugInfo; }

private:
    void OnPreShow() override { SplitInfoArea(); }
    void DrawInfoText() override;
    void SplitInfoArea();

    TextFunction _secondColoumTextFunction;
    std::string _secondColumnDebugInfo;
    // Set by the first refresh that has a right function, and never cleared; until then the right
    // column is not drawn.
    bool _hasDefinedSecondColoumn = false;
    Rect _leftSide;
    Rect _rightSide;
    Vector2 _leftScrollPosition;
    Rect _leftTextContentRect;
    Vector2 _rightScrollPosition;
    Rect _rightTextContentRect;
};
