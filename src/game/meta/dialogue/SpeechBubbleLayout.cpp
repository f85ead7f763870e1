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
/// How far, in degrees, the tail may lean from straight out of its edge; further, it would lie along the edge.
constexpr float kMostLean = 80;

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
    _speaker = {};
    _isFresh = true;
    Place();
}

void SpeechBubbleLayout::Follow(bool standsAside) {
    if (!_body || !_tail || _body->LocalRect().width <= 0) return;
    const Canvas* canvas = _body->RootCanvas();
    const Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    if (!camera) return;
    const SceneObject& object = canvas->Object();
    const Vector3 origin = camera->WorldToScreenPoint(object.TransformPoint({}));
    if (origin.z <= 0) return;
    const float pixels = camera->WorldToScreenPoint(object.TransformPoint({kMeasure, 0, 0})).x - origin.x;
    if (pixels <= 0) return;
    const float perUnit = pixels / kMeasure;

    // Where the canvas would stand unslid is just above the head of the one who speaks.
    const Vector3 speaker = camera->WorldToScreenPoint(canvas->UnslidPosition());
    _speaker = speaker.z > 0 ? (speaker.XY() - origin.XY()) / perUnit : Vector2{};

    if (standsAside && !_player) _player = Scenes::FindComponent<Player>();
    if (standsAside && _player) {
        const Vector2 wanted = ShiftOffFigure(*camera, origin.XY() + _speaker * perUnit, perUnit);
        const float follow = _isFresh ? 1 : std::min(1.0f, Time::UnscaledDelta() * kFollowRate);
        _shift += (wanted - _shift) * follow;
    }
    _isFresh = false;
    Place();
}

/// To the side that the one who speaks stands on, so that the tail does not cross the figure; else to the side that it
/// is already on, or else the nearer one, so long as it stays within the canvas's margin there; up, where neither side
/// has room. Measured from where the body shows, so that a shift which the margin takes back is made larger until it
/// tells.
Vector2 SpeechBubbleLayout::ShiftOffFigure(const Camera& camera, Vector2 speaker, float perUnit) const {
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
    // Beside the one who speaks, the tail that points at them does not cross the player.
    const bool toRight = speaker.x > figure.XMax() && fitsRight;
    const bool toLeft = speaker.x < figure.x && fitsLeft;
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

/// Measured in the body's units from the tail's tip at home, the canvas's origin. The tail hangs from the lower edge,
/// or stands on the upper one where the one who speaks is seen above all that a tail standing there would reach; its
/// root keeps within the edge, and past that it leans toward them, up to a limit. One seen behind the body, or beside
/// it, has the tail lean as though they stood a tail's length below it. From the lower edge it draws out as far as the
/// body stands aside from its home: the canvas's slide takes in the tail, so that a tail which reached further, after
/// a slide, would slide the bubble further still.
void SpeechBubbleLayout::Place() {
    if (!_body || !_tail) return;
    MoveTo(*_body, _bodyHome + _shift);
    const float scale = _body->Object().LocalScale().x;
    const float drop = _tail->LocalRect().height * kTipDepth;
    if (scale <= 0 || drop <= 0) return;

    const Vector2 body = _body->LocalRect().Size();
    const float limit = std::max(0.0f, body.x / 2 - kCornerInset);
    const auto rootToward = [&](Vector2 point) { return Vector2{std::clamp(point.x, -limit, limit), drop}; };
    const Vector2 home = -_shift / scale;
    const Vector2 target = (_speaker - _shift) / scale;
    const float lowerEdge = drop - _tailHome.y;
    const bool isAbove = target.y > lowerEdge + body.y + drop;
    Vector2 root = rootToward(target);
    if (isAbove) root.y = lowerEdge + body.y - _tailHome.y;
    MoveTo(*_tail, _tailHome + Vector2{root.x, root.y - drop});

    const Vector2 toward = target - root;
    const float outward = isAbove ? 1 : -1;
    const float most = kMostLean * Math::kDegToRad;
    const float lean = std::clamp(std::atan2(toward.x, std::max(toward.y * outward, drop)), -most, most);
    const Vector2 direction{std::sin(lean), outward * std::cos(lean)};
    const float length = isAbove ? drop : std::max(drop, (home - rootToward(home)).Length());

    SceneObject& tail = _tail->Object();
    const float angle = Math::kRadToDeg * std::atan2(direction.x, -direction.y);
    const Quaternion rotation = Quaternion::AngleAxis(angle, Vector3::Forward());
    const Vector3 stretch{1, length / drop, 1};
    if (tail.LocalRotation() != rotation) tail.SetLocalRotation(rotation);
    if (tail.LocalScale() != stretch) tail.SetLocalScale(stretch);
}
