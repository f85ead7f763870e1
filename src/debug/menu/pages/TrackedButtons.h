/*
 * Records each button as it adds it to the page, so that RemoveAll takes off just those and leaves
 * the page's other buttons alone. The page is held by reference and must outlive this object.
 */
#pragma once

#include "debug/menu/KorviDebugMenuButton.h"

/// The buttons of a page that come and go with what it shows.
class TrackedButtons {
public:
    explicit TrackedButtons(KorviDebugMenu& page) : _page(page) {}

    void Add(KorviDebugMenu::ButtonPtr button) { _page.AddButton(_buttons.emplace_back(std::move(button))); }

    template <class Text>
    void Add(Text text, KorviDebugMenu::Action onPress) {
        Add(std::make_shared<KorviDebugMenuButton>(_page, std::move(text), std::move(onPress)));
    }

    void RemoveAll() {
        for (const auto& button : _buttons) _page.RemoveButton(button);
        _buttons.clear();
    }

private:
    KorviDebugMenu& _page;
    std::vector<KorviDebugMenu::ButtonPtr> _buttons;
};
