#include "engine/ui/Graphic.h"

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("color", &Graphic::_color).Field("blocksTouch", &Graphic::_blocksTouch);
}
