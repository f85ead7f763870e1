#include "game/meta/dialogue/SpeechBubbleLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRegistry.h"
#include "game/characters/player/Player.h"

namespace {

/// Pixels kept between the body and the figure.
constexpr float kGap = 6;
/// How quickly the body follows the figure, a fraction for each second.
constexpr float kFollowRate = 12;
/// The canvas's units measured at once, so that a pixel's share of one is exact enough.
constexpr float kMeasure = 100;
/// How near the tail's root may come to a side of the body, in the body's units.
constexpr float kCornerInset = 44;
/// How far down its rectangle the tail's tip lies, a fraction of its height.
constexpr float kTipDepth = 39.0f / 44;

/// Leaves a rectangle alone where it stands, so that the poses below it stay cached.
void MoveTo(RectTransform& rectangle, Vector2 position) {
    if (rectangle.AnchoredPosition() != position) rectangle.SetAnchoredPosition(position);
}

}  // namespace

void SpeechBubbleLayout::Bind(RectTransform* body, RectTransform* tail) {
    _body = body;
    _tail = tail;
    if (_body) _bodyHome = _body->AnchoredPosition();
    if (_tail) _tailHome = _tail->AnchoredPosition();
}

void SpeechBubbleLayout::Reset() {
    _shift = {};
    _isFresh = true;
    Place();
}

void SpeechBubbleLayout::Follow() {
    if (!_body || !_tail) return;
    const Canvas* canvas = _body->RootCanvas();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera) return;
    if (!_player) _player = Scenes::FindComponent<Player>();
    if (!_player || _body->LocalRect().width <= 0) return;

    const Vector2 wanted = ShiftOffFigure(*camera);
    const float follow = _isFresh ? 1 : std::min(1.0f, Time::UnscaledDelta() * kFollowRate);
    _shift += (wanted - _shift) * follow;
    _isFresh = false;
    Place();
}

/// To the side that the one who speaks stands on, so that the tail does not cross the figure; else to the side that it
/// is already on, or else the nearer one, so long as it stays within the canvas's margin there; up, where neither side
/// has room. Measured from where the body shows, so that a shift which the margin takes back is made larger until it
/// tells.
Vector2 SpeechBubbleLayout::ShiftOffFigure(const Camera& camera) const {
    const SceneObject& canvas = _body->RootCanvas()->Object();
    const Vector3 origin = camera.WorldToScreenPoint(canvas.TransformPoint({}));
    if (origin.z <= 0) return {};
    const float pixels = camera.WorldToScreenPoint(canvas.TransformPoint({kMeasure, 0, 0})).x - origin.x;
    if (pixels <= 0) return {};
    const float perUnit = pixels / kMeasure;

    const Rect shown = _body->ScreenRect(&camera);
    const Vector2 homeCorner = shown.Min() - _shift * perUnit;
    const Rect home{homeCorner.x, homeCorner.y, shown.width, shown.height};
    const Rect figure = FigureOnScreen(camera);
    if (!home.Overlaps(figure)) return {};
    const Rect room = _body->RootCanvas()->Room(camera);
    const Vector2 right{figure.XMax() + kGap - shown.x, 0};
    const Vector2 left{figure.x - kGap - shown.XMax(), 0};
    const Vector2 up{0, figure.YMax() + kGap - shown.y};
    const bool fitsRight = shown.XMax() + right.x <= room.XMax() + 1;
    const bool fitsLeft = shown.x + left.x >= room.x - 1;
    const bool fitsUp = shown.YMax() + up.y <= room.YMax() + 1;
    // The canvas's origin is the tip of the tail: beside the one who speaks, the tail does not cross the player.
    const bool toRight = origin.x > figure.XMax() && fitsRight;
    const bool toLeft = origin.x < figure.x && fitsLeft;
    if (!shown.Overlaps(figure)) {
        const bool isAcross = (toRight && shown.XMax() <= figure.x) || (toLeft && shown.x >= figure.XMax());
        if (!isAcross) return _shift;
    }

    Vector2 step = right.x < -left.x ? right : left;
    if (toRight) {
        step = right;
    } else if (toLeft) {
        step = left;
    } else if (_shift.x > 0 && fitsRight) {
        step = right;
    } else if (_shift.x < 0 && fitsLeft) {
        step = left;
    } else if (fitsRight != fitsLeft) {
        step = fitsRight ? right : left;
    } else if (!fitsRight && fitsUp) {
        step = up;
    }
    // Far enough for a body that the margin holds against the figure to pass it, and no farther.
    const Vector2 most = _body->LocalRect().Size() * 2;
    const Vector2 wanted = _shift + step / perUnit;
    return {std::clamp(wanted.x, -most.x, most.x), std::clamp(wanted.y, 0.0f, most.y)};
}

Rect SpeechBubbleLayout::FigureOnScreen(const Camera& camera) const {
    for (const KeptFigure& figure : Engine::Get<UiRegistry>().figures) {
        if (figure.feet.Get() != &_player->Object()) continue;
        // The body only: a bubble that stands off the ring as well would leap away for a corner of it.
        KeptFigure body = figure;
        body.ringRadius = 0;
        return body.OnScreen(camera).value_or(Rect{});
    }
    return {};
}

/// The tail's root keeps within the body; past that, the tail leans and lengthens to reach its tip's place.
void SpeechBubbleLayout::Place() {
    if (!_body || !_tail) return;
    MoveTo(*_body, _bodyHome + _shift);

    const float scale = _body->Object().LocalScale().x;
    const Vector2 wanted = scale > 0 ? -_shift / scale : Vector2{};
    const float limit = std::max(0.0f, _body->LocalRect().width / 2 - kCornerInset);
    const float root = std::clamp(wanted.x, -limit, limit);
    MoveTo(*_tail, _tailHome + Vector2{root, 0});

    const float lean = wanted.x - root;
    const float drop = _tail->LocalRect().height * kTipDepth;
    const float down = drop - wanted.y;
    const float length = std::sqrt(lean * lean + down * down);
    SceneObject& tail = _tail->Object();
    const Quaternion rotation = Quaternion::AngleAxis(Math::kRadToDeg * std::atan2(lean, down), Vector3::Forward());
    const Vector3 stretch{1, drop > 0 ? length / drop : 1, 1};
    if (tail.LocalRotation() != rotation) tail.SetLocalRotation(rotation);
    if (tail.LocalScale() != stretch) tail.SetLocalScale(stretch);
}
