/*
 * Registers the UI control types with the engine in one call. The using-directive sits inside the
 * function, so the namespace's names do not spread to the rest of the file.
 */
#include "presentation/ui/ControlTypes.h"

#include "presentation/ui/AnalogButton.h"
#include "presentation/ui/HyperlinkHandler.h"
#include "presentation/ui/OverridableInput.h"
#include "presentation/ui/ProjectButton.h"
#include "presentation/ui/ProjectCanvasScaler.h"
#include "presentation/ui/ScrollingPooledList.h"

void RegisterControlTypes() {
    using namespace KorviEngine;
    Types::Register<ProjectButton, ProjectCanvasScaler, AnalogButton, HyperlinkHandler, OverridableInput,
                    OverridableInputModule, HorizontalScrollingPooledList, VerticalScrollingPooledList>();
}
