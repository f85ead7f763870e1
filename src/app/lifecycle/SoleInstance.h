#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"

/// Makes a newly created component the one that serves its class, for the rest of the run. When there is one already,
/// logs `errorText` after the tag, destroys the newcomer (but not its object) and gives false.
template <class T>
bool ClaimSoleInstance(Ref<T>& instance, T& newcomer, std::string_view logTag,
                       std::string_view errorText = "Singleton instance already exists") {
    if (instance) {
        Log::Error("{}{}", logTag, errorText);
        Destroy(&newcomer);
        return false;
    }
    instance = &newcomer;
    newcomer.Object().KeepAcrossLoads();
    return true;
}
