#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/Display.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Plane.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/FreeSpot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/KeepClear.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"
#include "engine/ui/UiState.h"

namespace {

/// Where all that keeps apart lies is measured this often to find a panel that has come over one: each frame it would
/// cost a fight's frame about half a million instructions.
constexpr int kFramesBetweenCoverChecks = 6;
/// Of its strength, how much a mark to tap keeps where it lies over a kept figure.
constexpr float kFaintOverFigure = 0.3f;
/// How far, as a share of its depth, a slide may bring a canvas nearer or farther before it is measured again, and
/// how often it is measured at most.
constexpr float kSameDepth = 0.01f;
constexpr int kMostSlidePasses = 4;

/// Leaves the object alone when it stands right, so that the poses below it stay cached.
void Stand(SceneObject& object, Vector3 position, Quaternion rotation, float scale) {
    const float parentScale = object.Parent() ? object.Parent()->WorldScale().y : 1;
    const Vector3 localScale = Vector3::One() * (parentScale != 0 ? scale / parentScale : 1);
    if (object.LocalScale() != localScale) object.SetLocalScale(localScale);
    if (object.Position() != position || object.Rotation() != rotation) object.SetPose(position, rotation);
}

/// Widens `min` and `max` to take in what is drawn on the object and below it, in pixels.
void TakeInDrawn(const SceneObject& object, const Camera& camera, Vector2& min, Vector2& max) {
    for (const Component* component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component);
        if (!graphic || !graphic->IsEnabled()) continue;
        // The graphics of one object share its rectangle.
        const Rect drawn = graphic->Rectangle().ScreenRect(&camera);
        min = Vector2::Min(min, drawn.Min());
        max = Vector2::Max(max, drawn.Max());
        break;
    }
    for (const SceneObject* child : object.Children()) {
        if (child->IsActiveSelf()) TakeInDrawn(*child, camera, min, max);
    }
}

}  // namespace

void Describe(EnumBuilder<CanvasMode>& type) { type.Values({"overlay", "camera", "world"}); }

void Canvas::Describe(TypeBuilder<Canvas>& type) {
    type.Field("mode", &Canvas::_mode)
        .Field("camera", &Canvas::_camera)
        .Field("order", &Canvas::_order)
        .Field("distance", &Canvas::_distance)
        .Field("faceCamera", &Canvas::_facesCamera)
        .Field("depthTest", &Canvas::_isDepthTested)
        .Field("overScreen", &Canvas::_isDrawnOverScreen)
        .Field("screenMargin", &Canvas::_screenMargin)
        .Field("keepApart", &Canvas::_keepsApart)
        .Field("keepOffPanels", &Canvas::_keepsOffPanels)
        .Field("hideUnderPanels", &Canvas::_hidesUnderPanels);
}

void Canvas::LayOutAll() {
    const auto& canvases = Engine::Get<UiRegistry>().canvases;
    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        if (!canvas.IsRoot()) continue;
        canvas.Fit();
        Log::Guard(&canvas, [&] { canvas.Rectangle().LayOut(); });
        canvas.KeepOnScreen();
    }
    PlaceApart();
}

void Canvas::OnCreate() {
    UiElement::OnCreate();
    Rectangle()._canvas = this;
    if (IsRoot()) Fit();
}

/// Room for all that a sliding canvas may show, so that its first slide onto the screen allocates nothing.
void Canvas::OnPrepare() {
    if (!_screenMargin) return;
    Object().CollectInChildren(_graphics, Inactive::Include);
    _graphics.clear();
}

void Canvas::OnEnable() {
    _isPlaced = false;
    _isCovered = false;
    _isOverFigure = false;
    _drawnRect.reset();
    _apartSlide = {};
    Engine::Get<UiRegistry>().canvases.emplace_back(this);
    if (IsRoot()) Fit();
}

void Canvas::OnDisable() { std::erase(Engine::Get<UiRegistry>().canvases, this); }

void Canvas::Affect(UiState& state) const {
    state.order = _order.value_or(state.order);
    if (_isOverFigure) state.tint.a *= kFaintOverFigure;
}

Canvas& Canvas::Root() const {
    if (_rootVersion != SceneObject::HierarchyVersion()) {
        _rootVersion = SceneObject::HierarchyVersion();
        const SceneObject* parent = Object().Parent();
        const Canvas* above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
        _root = above ? &above->Root() : const_cast<Canvas*>(this);
    }
    return *_root;
}

CanvasMode Canvas::Mode() const {
    const Canvas& root = Root();
    return root._mode == CanvasMode::Camera && !root._camera ? CanvasMode::Overlay : root._mode;
}

Camera* Canvas::EventCamera() const {
    const Canvas& root = Root();
    if (root._mode == CanvasMode::Overlay) return nullptr;
    return root._camera || root._mode == CanvasMode::Camera ? root._camera.Get() : Camera::Main();
}

void Canvas::SetEventCamera(Camera* camera) { _camera = camera; }

float Canvas::ScaleFactor() const {
    const auto* scaler = Root().Object().GetComponent<CanvasScaler>();
    return scaler && scaler->IsEnabled() ? scaler->ScaleFactor() : 1;
}

void Canvas::Fit() {
    const Camera* camera = EventCamera();
    if (_mode == CanvasMode::World) {
        Rectangle()._screenSize.reset();
        if (_facesCamera && camera) Object().SetRotation(camera->Object().Rotation());
        return;
    }
    const float scaleFactor = ScaleFactor();
    Rectangle()._screenSize = Display::Size() / scaleFactor;
    if (camera) return StandBefore(*camera, scaleFactor);
    Stand(Object(), Vector3::FromXY(Display::Size() / 2), {}, scaleFactor);
}

void Canvas::KeepOnScreen() {
    SceneObject& object = Object();
    if (_slidPosition && object.LocalPosition() == *_slidPosition) object.SetLocalPosition(_unslidPosition);
    _slidPosition.reset();
    _slide.reset();
    if (_mode != CanvasMode::World || (!_screenMargin && !_keepsApart)) return;
    const Camera* camera = EventCamera();
    if (!camera) return;
    const Vector3 origin = camera->WorldToScreenPoint(object.Position());
    if (origin.z <= 0) return;
    _slide = _apartSlide + SlideOnScreen(*camera, _apartSlide);
    if (*_slide == Vector2::Zero()) return;

    // A long slide keeps more of the canvas's distance than of its depth, which changes its size on the screen: one
    // that stands near the camera's plane measures many times the room there, and would be set against the screen's
    // edge at a fraction of that size. Its slide is found again at the size that it shows at, until that holds.
    _unslidPosition = object.LocalPosition();
    float measuredDepth = origin.z;
    for (int pass = 1;; ++pass) {
        object.SetPosition(SlidPoint(*camera, origin, *_slide));
        const float depth = camera->WorldToScreenPoint(object.Position()).z;
        if (pass == kMostSlidePasses || std::abs(depth - measuredDepth) <= kSameDepth * measuredDepth) break;
        measuredDepth = depth;
        const Vector2 resized = _apartSlide + SlideOnScreen(*camera, _apartSlide - *_slide);
        object.SetLocalPosition(_unslidPosition);
        _slide = resized;
    }
    _slidPosition = object.LocalPosition();
}

Vector3 Canvas::UnslidPosition() const {
    const SceneObject& object = Object();
    if (!_slidPosition || object.LocalPosition() != *_slidPosition) return object.Position();
    return object.Parent() ? object.Parent()->TransformPoint(_unslidPosition) : _unslidPosition;
}

/// In the order they showed in, so that a canvas keeps the place it took and a newer one finds another; one that a
/// panel or a kept figure has come over since, as a panel opens or grows or a figure walks, takes another. A canvas
/// that hides under panels is looked at when it shows and with the covers, and while it shows it counts as a panel.
/// Only a frame in which one takes a place, or in which covers are looked for, measures where the others are; the
/// panels come first, and what passes `FreeSpot::kMostTaken` in all is not kept clear of.
void Canvas::PlaceApart() {
    const auto& canvases = Engine::Get<UiRegistry>().canvases;
    const auto isSeen = [](const Ref<Canvas>& canvas) { return canvas->_keepsApart && canvas->_slide; };
    const auto isNew = [&](const Ref<Canvas>& canvas) { return isSeen(canvas) && !canvas->_isPlaced; };
    const bool looksForCovers = Time::FrameCount() % kFramesBetweenCoverChecks == 0;
    const auto isDue = [&](const Ref<Canvas>& canvas) { return looksForCovers ? isSeen(canvas) : isNew(canvas); };
    const bool marksAreDue = LookAtMarks(looksForCovers);
    if (!marksAreDue && std::ranges::none_of(canvases, isDue)) return;

    FreeSpot::Taken taken;
    const auto take = [&](Rect shown) { taken.Add(shown); };
    // The HUD's panels first, which are all that a canvas hiding under panels looks at.
    TakePanels(taken, true);
    const size_t hudCount = taken.Count();
    for (const Ref<KeepClear>& clear : Engine::Get<UiRegistry>().clears) {
        if (!clear->IsOnScreen()) clear->ForEachScreenRect(take);
    }
    const std::span<const Rect> hud = taken.First(hudCount);
    // The figures after the panels: a mark on a thing that a figure stands before does not hide under it, but is
    // drawn faint over it.
    const size_t figuresBegin = taken.Count();
    if (const Camera* camera = Camera::Main()) {
        for (const KeptFigure& figure : Engine::Get<UiRegistry>().figures) {
            if (const std::optional<Rect> shown = figure.OnScreen(*camera)) take(*shown);
        }
    }
    const std::span<const Rect> figures = taken.All().subspan(figuresBegin);
    for (const Ref<Canvas>& canvas : canvases) {
        if (!canvas->_hidesUnderPanels || !canvas->_drawnRect) continue;
        const Rect drawn = *canvas->_drawnRect;
        const auto isOver = [&](const Rect& below) { return below.Overlaps(drawn); };
        if (std::exchange(canvas->_isCoverDue, false)) {
            canvas->_isCovered = !canvas->IsWholeOnScreen(drawn) || std::ranges::any_of(hud, isOver);
            canvas->_isOverFigure = std::ranges::any_of(figures, isOver);
        }
        if (!canvas->_isCovered) take(drawn);
    }
    const std::span<const Rect> panels = taken.All();
    for (const Ref<Canvas>& canvas : canvases) {
        if (!isSeen(canvas) || !canvas->_isPlaced) continue;
        const Rect shown = canvas->Rectangle().ScreenRect(canvas->EventCamera());
        const auto covers = [&](const Rect& panel) { return panel.Overlaps(shown); };
        if (looksForCovers && std::ranges::any_of(panels, covers)) {
            canvas->_isPlaced = false;
        } else {
            take(shown);
        }
    }
    if (std::ranges::none_of(canvases, isNew)) return;

    for (size_t i = 0; i < canvases.size(); ++i) {
        Canvas& canvas = *canvases[i];
        if (!isNew(canvases[i])) continue;
        canvas._isPlaced = true;
        const Camera& camera = *canvas.EventCamera();
        const Rect shown = canvas.Rectangle().ScreenRect(&camera);
        if (const std::optional<Vector2> slide = FreeSpot::NearestSlide(shown, canvas.Room(camera), taken.All())) {
            canvas._apartSlide = *canvas._slide + *slide;
            canvas.KeepOnScreen();
        }
        take(canvas.Rectangle().ScreenRect(&camera));
    }
}

void Canvas::TakePanels(FreeSpot::Taken& taken, bool takesWhatMoves) {
    const auto take = [&](Rect shown) { taken.Add(shown); };
    for (const Ref<KeepClear>& clear : Engine::Get<UiRegistry>().clears) {
        if (!clear->IsOnScreen() || (!takesWhatMoves && clear->MakesWay())) continue;
        if (takesWhatMoves) {
            clear->ForEachScreenRect(take);
        } else {
            take(clear->Rectangle().ScreenRect());
        }
    }
    if (!takesWhatMoves) return;
    for (const Ref<Graphic>& graphic : Engine::Get<UiRegistry>().clearGraphics) take(graphic->Rectangle().ScreenRect());
}

bool Canvas::LookAtMarks(bool looksForCovers) {
    bool isAnyDrawn = false;
    for (const Ref<Canvas>& canvas : Engine::Get<UiRegistry>().canvases) {
        if (!canvas->_hidesUnderPanels || (canvas->_isPlaced && !looksForCovers)) continue;
        canvas->_isPlaced = true;
        canvas->_drawnRect = canvas->DrawnRect();
        canvas->_isCoverDue = canvas->_drawnRect.has_value();
        if (!canvas->_drawnRect) canvas->_isCovered = canvas->_isOverFigure = false;
        isAnyDrawn |= canvas->_isCoverDue;
    }
    return isAnyDrawn;
}

std::optional<Rect> Canvas::DrawnRect() const {
    const Camera* camera = EventCamera();
    if (_mode != CanvasMode::World || !camera) return std::nullopt;
    const Vector3 origin = camera->WorldToScreenPoint(Object().Position());
    // Only one that stands far off the screen is not measured.
    const Vector2 margin = Vector2::One() * camera->PixelSize().y;
    if (origin.z <= 0 || !Rect::FromMinMax(-margin, camera->PixelSize() + margin).Contains(origin.XY())) {
        return std::nullopt;
    }
    Vector2 min{Math::kInfinity, Math::kInfinity};
    Vector2 max = -min;
    TakeInDrawn(Object(), *camera, min, max);
    if (min.x > max.x) return std::nullopt;
    return Rect::FromMinMax(min, max);
}

/// Half a pixel of rounding at an edge does not cut what it shows.
bool Canvas::IsWholeOnScreen(Rect drawn) const {
    const Camera* camera = EventCamera();
    if (!camera) return true;
    constexpr float kRounding = 0.5f;
    const Vector2 screen = camera->PixelSize();
    return drawn.x >= -kRounding && drawn.y >= -kRounding && drawn.XMax() <= screen.x + kRounding &&
           drawn.YMax() <= screen.y + kRounding;
}

/// A short slide keeps the canvas's depth, which sets it true at the margin. A long one keeps more of its distance:
/// kept at its depth, a canvas that stands far to the side and near the camera's plane would slide in huge.
Vector3 Canvas::SlidPoint(const Camera& camera, Vector3 origin, Vector2 slide) const {
    const Vector3 sameDepth = camera.ScreenToWorldPoint(origin + Vector3::FromXY(slide));
    if (camera.IsOrthographic()) return sameDepth;
    const Vector2 screens{slide.x / camera.PixelSize().x, slide.y / camera.PixelSize().y};
    const float far = std::clamp(std::max(std::abs(screens.x), std::abs(screens.y)), 0.0f, 1.0f);
    const Vector3 eye = camera.Object().Position();
    const float depthDistance = Vector3::Distance(eye, sameDepth);
    const float distance = depthDistance + (Vector3::Distance(eye, Object().Position()) - depthDistance) * far;
    return eye + (sameDepth - eye).Normalized() * distance;
}

Vector2 Canvas::SlideOnScreen(const Camera& camera, Vector2 slide) {
    if (!_screenMargin) return {};
    Vector2 min{Math::kInfinity, Math::kInfinity};
    Vector2 max = -min;
    Object().CollectInChildren(_graphics);
    for (const Ref<Graphic>& graphic : _graphics) {
        if (!graphic->IsEnabled()) continue;
        const Rect shown = graphic->Rectangle().ScreenRect(&camera);
        min = Vector2::Min(min, shown.Min() + slide);
        max = Vector2::Max(max, shown.Max() + slide);
    }
    _graphics.clear();
    if (min.x > max.x) return {};

    const Rect screen{0, 0, camera.PixelSize().x, camera.PixelSize().y};
    const Rect room = Room(camera);
    Vector2 further;
    for (int axis = 0; axis < 2; ++axis) {
        // The margin gives way before the screen's edge does.
        const float size = max[axis] - min[axis];
        const Rect& within = size <= room.Size()[axis] ? room : screen;
        if (size > within.Size()[axis]) {
            further[axis] = within.Center()[axis] - (min[axis] + max[axis]) / 2;
        } else {
            further[axis] =
                std::max(within.Min()[axis] - min[axis], 0.0f) + std::min(within.Max()[axis] - max[axis], 0.0f);
        }
    }
    if (!_keepsOffPanels) return further;

    // The margin is the same all along an edge, and a stick in a corner stands well within it. The panels' own
    // rectangles only: a thumb that a finger pushes past its stick's rim, or blood that comes over the view for a
    // moment, would have it leap away and back.
    FreeSpot::Taken panels;
    TakePanels(panels, false);
    const Rect shown = Rect::FromMinMax(min + further, max + further);
    if (const std::optional<Vector2> off = FreeSpot::NearestSlide(shown, room, panels.All())) further += *off;
    return further;
}

Rect Canvas::Room(const Camera& camera) const {
    const Rect screen{0, 0, camera.PixelSize().x, camera.PixelSize().y};
    if (!_screenMargin) return screen;
    const Insets& margin = *_screenMargin;
    return Rect::FromMinMax(Vector2{margin.left, margin.bottom} * screen.height,
                            screen.Max() - Vector2{margin.right, margin.top} * screen.height);
}

bool Canvas::HasRoomFor(Rect shown, const Camera& camera) const {
    // A pixel of rounding at the room's edge.
    const Rect room = Room(camera);
    if (shown.x < room.x - 1 || shown.y < room.y - 1 || shown.XMax() > room.XMax() + 1 ||
        shown.YMax() > room.YMax() + 1) {
        return false;
    }
    if (!_keepsOffPanels) return true;
    FreeSpot::Taken panels;
    TakePanels(panels, false);
    return std::ranges::none_of(panels.All(), [&](const Rect& panel) { return panel.Overlaps(shown); });
}

void Canvas::StandBefore(const Camera& camera, float scaleFactor) {
    const Vector3 centre = camera.ViewportToWorldPoint({0.5f, 0.5f, _distance});
    const float height = 2 * Vector3::Distance(centre, camera.ViewportToWorldPoint({0.5f, 1, _distance}));
    Stand(Object(), centre, camera.Object().Rotation(), height / Display::Size().y * scaleFactor);
}

Vector2 Canvas::WorldToScreen(Vector3 point, const Camera* camera) const {
    if (Mode() == CanvasMode::Overlay) return point.XY();
    if (!camera) camera = EventCamera();
    return (camera ? camera->WorldToScreenPoint(point) : point).XY();
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 point, const SceneObject& plane, const Camera* camera) const {
    if (Mode() == CanvasMode::Overlay) return Vector3::FromXY(point, plane.Position().z);
    if (!camera) camera = EventCamera();
    if (!camera) return std::nullopt;

    const Ray ray = camera->ScreenPointToRay(point);
    const std::optional<float> distance = Plane::FromNormalAndPoint(plane.Forward(), plane.Position()).Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}
