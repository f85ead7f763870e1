/*
 * Shows the player's level and XP. Two PlayerSession events, subscribed to at registration, keep
 * them current, and each showing refreshes both.
 */
#include "game/meta/ui/layers/ScreenLayerXpBar.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/meta/session/PlayerSession.h"
#include "game/meta/ui/Widgets.h"

void ScreenLayerXpBar::Describe(TypeBuilder<ScreenLayerXpBar>& type) {
    type.Base<ScreenBase>()
        .Field("_xpBar", &ScreenLayerXpBar::_xpBar)
        .Field("_levelText", &ScreenLayerXpBar::_levelText)
        .Field("_xpAmountText", &ScreenLayerXpBar::_xpAmountText)
        .Field("_xpGainOverlay", &ScreenLayerXpBar::_xpGainOverlay);
}

void ScreenLayerXpBar::OnRegisterScreen() {
    ScreenBaseT::OnRegisterScreen();
    Widgets::Show(_xpGainOverlay, false);
    PlayerSession::_OnPlayerLevelChanged.Subscribe(this, &ScreenLayerXpBar::UpdatePlayerLevel);
    PlayerSession::_OnPlayerXpChanged.Subscribe(this, &ScreenLayerXpBar::UpdateXpBar);
}

void ScreenLayerXpBar::OnShowScreen() {
    ScreenBase::OnShowScreen();
    // Cleared before the refresh below, so that filling the bar on opening does not bring up the
    // gain overlay. Later XP changes do.
    _hasDoneFirstUpdate = false;
    UpdatePlayerLevel(PlayerSession::GetPlayerLevel());
    UpdateXpBar(PlayerSession::GetPlayerXp());
}

void ScreenLayerXpBar::UpdatePlayerLevel(int level) { Widgets::SetText(_levelText, std::to_string(level)); }

void ScreenLayerXpBar::UpdateXpBar(int xp) {
    const int required = PlayerSession::GetRequiredPlayerXpToLevelUp();
    Widgets::SetText(_xpAmountText, fmt::format("{}/{}", xp, required));
    // 30 of 120 XP gives 0.25. A requirement of zero or less gives an empty bar and avoids
    // dividing by zero.
    if (_xpBar) _xpBar->SetValue(required > 0 ? static_cast<float>(xp) / static_cast<float>(required) : 0);
    if (_hasDoneFirstUpdate) Widgets::Show(_xpGainOverlay, true);
    _hasDoneFirstUpdate = true;
}
