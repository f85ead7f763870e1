/*
 * Multiplies the group's alpha, held to 0 to 1, into the inherited tint; touch can be switched off
 * here, never back on.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/ui/UiState.h"

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::_alpha).Field("touchable", &CanvasGroup::_isTouchable);
}

void CanvasGroup::Affect(UiState& state) const {
    state.tint.a *= Math::Clamp01(_alpha);
    state.isTouchable = state.isTouchable && _isTouchable;
}
