#pragma once

#include <optional>
#include <vector>

#include "engine/math/Matrix4.h"
#include "engine/ui/Anchoring.h"
#include "engine/ui/FreeSpot.h"
#include "engine/ui/UiElement.h"

class Camera;
class Graphic;

enum class CanvasMode {
    /// Fills the screen, and its world units are pixels.
    Overlay,
    /// Looks the same, but stands before its camera, so that the camera's conversions hold for what is on it.
    Camera,
    /// Stands in the scene at its object's pose.
    World,
};
void Describe(EnumBuilder<CanvasMode>& type);

/// Shows the rectangles below it, parents under their children and earlier siblings under later ones. A canvas within
/// another follows the topmost in all but its sorting order. Disabling one hides what is on it.
class Canvas : public UiElement {
public:
    static void Describe(TypeBuilder<Canvas>& type);

    /// Lays out every canvas now, which the frame otherwise does just before it draws.
    static void LayOutAll();

    Canvas& Root() const;
    bool IsRoot() const { return &Root() == this; }

    /// `Overlay` for a camera canvas that has no camera.
    CanvasMode Mode() const;
    void SetMode(CanvasMode mode) { _mode = mode; }

    /// The camera that it is seen and touched through. None for an overlay; a world canvas falls back on the main one.
    Camera* EventCamera() const;
    void SetEventCamera(Camera* camera);

    /// Higher is in front. Until it is set, a canvas within another is drawn in its place there.
    int SortingOrder() const { return _order.value_or(0); }
    void SetSortingOrder(int order) { _order = order; }

    /// Pixels to a unit of a canvas that fills the screen.
    float ScaleFactor() const;

    Vector2 WorldToScreen(Vector3 point, const Camera* camera = nullptr) const;
    /// The point of the object's xy plane that is seen at a pixel.
    std::optional<Vector3> ScreenToWorld(Vector2 point, const SceneObject& plane, const Camera* camera = nullptr) const;

    /// Where the object stands before it is slid onto the screen, in world space.
    Vector3 UnslidPosition() const;

    /// Whether a world canvas is hidden by what stands before it.
    bool IsDepthTested() const { return _isDepthTested; }
    /// Whether a world canvas is drawn with the screen's canvases, by its sorting order among them, where its camera
    /// sees it and upright: for a mark on a thing that must not vanish under a panel.
    bool IsDrawnOverScreen() const { return _isDrawnOverScreen && _mode == CanvasMode::World; }
    /// The part of the screen within the margin, in pixels.
    Rect Room(const Camera& camera) const;
    /// Whether a rectangle, in pixels, lies within the room and, for a canvas that keeps off the panels, off their own
    /// rectangles: where it could stand without being slid.
    bool HasRoomFor(Rect shown, const Camera& camera) const;
    /// Whether a world canvas that hides under panels is left out for now, as it covers one.
    bool IsCovered() const { return _isCovered; }
    /// Whether such a canvas is drawn faint, as it lies over a kept figure that must be seen through it.
    bool IsFaint() const { return _isOverFigure; }

private:
    friend class UiOrder;

    void OnCreate() override;
    void OnPrepare() override;
    void OnEnable() override;
    void OnDisable() override;
    void Affect(UiState& state) const override;

    /// Gives a root canvas its size and pose.
    void Fit();
    /// Slides a world canvas across its camera's view to the place it keeps apart at, and then until what it shows
    /// lies `screenMargin` within the screen.
    void KeepOnScreen();
    /// Gives the world canvases that keep apart and have just shown their places.
    static void PlaceApart();
    /// The rectangles of the HUD's panels, in pixels; with `takesWhatMoves`, also the parts that stand out of them at
    /// times, the graphics kept clear while they show and the panels that make way themselves.
    static void TakePanels(FreeSpot::Taken& taken, bool takesWhatMoves);
    /// Measures where the canvases that hide under panels are drawn, those that have just shown and, when
    /// `looksForCovers`, all. True when one of them is on the screen, and is to be looked at against the panels.
    static bool LookAtMarks(bool looksForCovers);
    /// Where what it shows lies, in pixels; none where it stands behind its camera or far off the screen.
    std::optional<Rect> DrawnRect() const;
    /// Whether a rectangle in pixels lies within its camera's view, uncut by an edge.
    bool IsWholeOnScreen(Rect drawn) const;
    /// How far, in pixels, what it shows must move, after `slide`, to lie within the margin, and off the panels when
    /// it keeps off them.
    Vector2 SlideOnScreen(const Camera& camera, Vector2 slide);
    /// Where the canvas stands to be seen `slide` pixels from `origin`, its screen point.
    Vector3 SlidPoint(const Camera& camera, Vector3 origin, Vector2 slide) const;
    void StandBefore(const Camera& camera, float scaleFactor);

    CanvasMode _mode = CanvasMode::Overlay;
    Ref<Camera> _camera;
    std::optional<int> _order;
    float _distance = 10;
    bool _facesCamera = false;
    bool _isDepthTested = false;
    bool _isDrawnOverScreen = false;
    /// In fractions of the screen's height, so that it keeps its look at any size.
    std::optional<Insets> _screenMargin;
    /// Whether a world canvas, when it shows, takes the nearest place on the screen where its rectangle covers none of
    /// those that keep apart, no panel that keeps clear and no kept figure, within its screen margin, and keeps to it
    /// while it shows.
    bool _keepsApart = false;
    /// Whether a world canvas with a screen margin, which follows its thing and keeps no place of its own, also takes
    /// the nearest place within the margin where it covers no panel that keeps clear, frame by frame.
    bool _keepsOffPanels = false;
    /// Whether a world canvas stays where it stands, is drawn only while what it shows covers no panel of the HUD and
    /// lies whole on the screen, and is then kept clear of by those that keep apart: a mark to tap on a thing, which a
    /// tap elsewhere misses, and which must neither show half hidden, by a panel or by the screen's edge, nor invite a
    /// tap that a stick takes.
    bool _hidesUnderPanels = false;
    bool _isCovered = false;
    /// Whether such a canvas lies over a kept figure, which must be seen through it, as it was when last looked at: it
    /// is then drawn faint.
    bool _isOverFigure = false;
    /// Where it was drawn, in pixels, when it was last looked at, and whether the panels are yet to be looked at for
    /// that. Between looks, it moves on the screen no further than its thing does in a tenth of a second.
    std::optional<Rect> _drawnRect;
    bool _isCoverDue = false;
    /// Since it was last enabled, whether it has had its place, and that place as a slide in pixels.
    bool _isPlaced = false;
    Vector2 _apartSlide;
    /// The slide of this frame, in pixels, when it is a world canvas that is seen.
    std::optional<Vector2> _slide;
    /// Where the object stood before it was last slid, and where that left it, in its parent's space.
    Vector3 _unslidPosition;
    std::optional<Vector3> _slidPosition;
    /// The topmost canvas as it was found at that version of the hierarchy.
    mutable Canvas* _root = nullptr;
    mutable uint64_t _rootVersion = 0;
    /// Kept between frames, empty, so that sliding allocates nothing once it has met its widest canvas.
    std::vector<Ref<Graphic>> _graphics;
};
