#pragma once

#include <vector>

#include "presentation/screens/ScreenBase.h"

class Camera;
class ExplosiveBarrel;
class MissionSceneManager;
class Pickup;
class PositionMarker;
class PrefabPool;
class RectTransform;
namespace FreeSpot {
class Taken;
}

/// Points from the screen's edge at targets that are out of view.
class ScreenLayerPositionMarkers : public ScreenBaseT<ScreenLayerPositionMarkers> {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ScreenLayerPositionMarkers] ";

    static void Describe(TypeBuilder<ScreenLayerPositionMarkers>& type);

    /// Moves a point that is not in front of the camera to just in front of it first, so that it keeps its side.
    static Vector2 WorldToScreenPointProjected(const Camera& camera, Vector3 point);
    /// Where the ray from the screen's centre through the point meets the edge. The angle runs clockwise from up.
    static Vector2 ScreenPointEdgeClamp(Vector2 screenPos, float edgeBuffer, float& angleDeg, bool& onScreen);

    /// An object keeps one marker however often it is added, and loses it when it is destroyed.
    void AddMarker(SceneObject* trackedTransform);
    void RemoveMarker(SceneObject* trackedTransform);
    void ClearMarkers();

private:
    struct Tracked {
        Ref<SceneObject> target;
        Ref<PositionMarker> marker;
        /// How far the pin is drawn from where it stands, in the layer's units, and whether it was drawn last frame.
        Vector2 slide;
        bool wasShown = false;
        /// Where it was to glide to last frame, in pixels from where it stands.
        Vector2 placed;
        /// Where it stands on the screen this frame, in pixels, and how many targets its pin counts: none when another
        /// pin counts its target, which it did last frame when `countedBy` is that pin's.
        Vector2 home;
        int count = 0;
        Ref<PositionMarker> countedBy;
        /// Whether its pin is drawn on its edge this frame.
        bool isOnTheEdge = false;
    };

    void OnRegisterScreen() override;
    void OnShowScreen() override;
    void OnFrame() override;
    void OnLateFrame() override;

    /// Null names the targets that have been destroyed.
    void Release(const SceneObject* target);
    void PlaceMarker(const Tracked& tracked, Rect bounds) const;
    /// Draws each pin beside the pins before it and off the panels that keep clear, sliding it along its edge first.
    void KeepPinsApart();
    /// Gives the pins whose places lie within about a pin of an earlier one's to that one to count.
    void CountPinsThatPointOneWay(Vector2 pinSize);
    /// Gives a pin that finds no room on its edge to the nearest drawn there to count. False when none is near.
    bool CountOnTheEdge(Tracked& pin, Rect band, Vector2 pinSize);
    bool IsPin(const SceneObject& object) const;
    static bool IsShown(const Tracked& tracked);
    /// Room on the screen for the pickups and barrels in view near the track, up to a number.
    void TakeThingsInView(Rect track, Vector2 size, FreeSpot::Taken& taken) const;

    Ref<PrefabPool> _pool;
    Ref<RectTransform> _rootRect;

    Ref<Camera> _mainCamera;
    std::vector<Tracked> _markerLookup;
    /// Those of the mission's scene: the pins make way for those in view.
    std::vector<Ref<Pickup>> _pickups;
    std::vector<Ref<ExplosiveBarrel>> _barrels;
    Ref<MissionSceneManager> _pickupsScene;
};
