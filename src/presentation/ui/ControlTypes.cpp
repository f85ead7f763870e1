#include "presentation/ui/ControlTypes.h"

#include "presentation/ui/ProjectButton.h"
#include "presentation/ui/ProjectCanvasScaler.h"

void RegisterControlTypes() { Types::Register<ProjectButton, ProjectCanvasScaler>(); }
