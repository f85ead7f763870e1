/*
 * Registers the slot's one scene reference under its field name.
 */
#include "game/meta/ui/slots/ResourceSlot.h"

void ResourceSlot::Describe(TypeBuilder<ResourceSlot>& type) { type.Field("_full", &ResourceSlot::_full); }
