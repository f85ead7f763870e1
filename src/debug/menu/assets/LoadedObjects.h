#pragma once

namespace LoadedObjects {

struct Counts {
    /// Inactive ones and those of templates too.
    int sceneObjects = 0;
    /// Scene objects, components and assets.
    int all = 0;
};

Counts Count();

}  // namespace LoadedObjects
