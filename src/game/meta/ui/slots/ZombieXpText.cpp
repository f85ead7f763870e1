#include "game/meta/ui/slots/ZombieXpText.h"

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "game/meta/ui/Widgets.h"

void ZombieXpText::Describe(TypeBuilder<ZombieXpText>& type) { type.Field("_xpText", &ZombieXpText::_xpText); }

void ZombieXpText::Configure(int xpAmount) { Widgets::SetText(_xpText, fmt::format("+{} XP", xpAmount)); }
