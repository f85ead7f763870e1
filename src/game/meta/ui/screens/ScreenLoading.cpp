/*
 * Describes the loading screen to the type system and adds no behaviour.
 */
#include "game/meta/ui/screens/ScreenLoading.h"

void ScreenLoading::Describe(TypeBuilder<ScreenLoading>& type) { type.Base<ScreenBase>(); }
