/*
 * Registers a label and an object by name, and adds no behaviour to the base screen.
 */
#include "game/meta/ui/screens/ScreenConnection.h"

#include "engine/ui/Label.h"

void ScreenConnection::Describe(TypeBuilder<ScreenConnection>& type) {
    type.Base<ScreenBase>()
        .Field("_playersText", &ScreenConnection::_playersText)
        .Field("_debugBtn", &ScreenConnection::_debugBtn);
}
