#pragma once

#include "presentation/screens/ScreenBase.h"

/// Points from the screen's edge at targets that are out of view.
class ScreenLayerPositionMarkers : public ScreenBaseT<ScreenLayerPositionMarkers> {
public:
    static void Describe(TypeBuilder<ScreenLayerPositionMarkers>& type);

    /// An object keeps one marker however often it is added.
    void AddMarker(SceneObject* trackedTransform);
    void RemoveMarker(SceneObject* trackedTransform);
    void ClearMarkers();
};
