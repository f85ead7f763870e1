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
/// Half the width of the one who speaks, in metres.
constexpr float kSpeakerHalfWidth = 0.55f;
/// Pixels by which a body that stands off the one who speaks must clear them before it goes back, so that a speaker
/// who sways at the edge of where it would cover them does not have it leap back and forth.
constexpr float kSettle = 12;

/// Where the canvas's slide would hold a body that stands at `rect`, within `room`.
Rect HeldWithin(Rect rect, Rect room) {
    const auto axis = [](float at, float size, float min, float max) {
        return size > max - min ? at : std::clamp(at, min, max - size);
    };
    return {axis(rect.x, rect.width, room.x, room.XMax()), axis(rect.y, rect.height, room.y, room.YMax()), rect.width,
            rect.height};
}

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
    _speakerFigure = {};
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
    const Vector3 unslid = canvas->UnslidPosition();
    const Vector3 speaker = camera->WorldToScreenPoint(unslid);
    _speaker = speaker.z > 0 ? (speaker.XY() - origin.XY()) / perUnit : Vector2{};
    const std::optional<Rect> figure = SpeakerOnScreen(*camera, unslid);
    _speakerFigure = figure ? Rect{(figure->x - origin.x) / perUnit, (figure->y - origin.y) / perUnit,
                                   figure->width / perUnit, figure->height / perUnit}
                            : Rect{};

    if (standsAside && !_player) _player = Scenes::FindComponent<Player>();
    const bool keepsOffPlayer = standsAside && _player;
    Vector2 wanted = keepsOffPlayer ? ShiftOffFigure(*camera, origin.XY() + _speaker * perUnit, perUnit) : Vector2{};
    if (figure) {
        const std::optional<Rect> player = keepsOffPlayer ? std::optional(FigureOnScreen(*camera)) : std::nullopt;
        wanted = ShiftOffSpeaker(*camera, *figure, wanted, perUnit, player);
    }
    const float follow = _isFresh ? 1 : std::min(1.0f, Time::UnscaledDelta() * kFollowRate);
    _shift += (wanted - _shift) * follow;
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

/// A body that the canvas's slide has brought down onto the one who speaks, as it does one who stands near the top of
/// the view, stands beside them at the height that the slide holds it at: on the side it already goes to, else away
/// from a player who stands clearly to one side, else the nearer one, so long as it has room there off the panels and
/// the player. Where neither side has room it stands below their feet. Once it stands off them, it stays until its own
/// place is clear of them.
Vector2 SpeechBubbleLayout::ShiftOffSpeaker(const Camera& camera, Rect speaker, Vector2 wanted, float perUnit,
                                            std::optional<Rect> player) const {
    const Rect shown = _body->ScreenRect(&camera);
    const Canvas& canvas = *_body->RootCanvas();
    const Rect room = canvas.Room(camera);
    // Where the body would show, unshifted, were the canvas not slid; the slide holds it within the room from there.
    const Vector2 unslid = shown.Min() + (_speaker - _shift) * perUnit;
    const auto at = [&](Vector2 shift) {
        const Vector2 corner = unslid + shift * perUnit;
        return HeldWithin({corner.x, corner.y, shown.width, shown.height}, room);
    };
    const auto isClear = [&](Rect rect) { return !rect.Overlaps(speaker) && !(player && rect.Overlaps(*player)); };
    const bool isOff = _shift != Vector2{} && isClear(shown);
    if (!at(wanted).Overlaps(isOff ? speaker.Grown(Vector2::One() * kSettle) : speaker)) return wanted;
    if (isOff) return _shift;

    // The shifts that set it beside them on either hand, or below their feet.
    const Vector2 right{(speaker.XMax() + kGap - unslid.x) / perUnit, wanted.y};
    const Vector2 left{(speaker.x - kGap - shown.width - unslid.x) / perUnit, wanted.y};
    const Vector2 below{wanted.x, (speaker.y - kGap - shown.height - unslid.y) / perUnit};
    const auto fits = [&](Vector2 shift) {
        const Rect moved = at(shift);
        return !moved.Overlaps(speaker) && canvas.HasRoomFor(moved, camera) && !(player && moved.Overlaps(*player));
    };
    const bool fitsRight = fits(right);
    const bool fitsLeft = fits(left);
    float toward = _shift.x - wanted.x;
    if (toward == 0 && player && std::abs(speaker.Center().x - player->Center().x) > speaker.width / 2) {
        toward = speaker.Center().x - player->Center().x;
    }
    if (toward == 0) toward = std::abs(right.x - wanted.x) < std::abs(left.x - wanted.x) ? 1 : -1;
    if (fitsRight && (toward > 0 || !fitsLeft)) return right;
    if (fitsLeft) return left;
    return fits(below) ? below : wanted;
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

std::optional<Rect> SpeechBubbleLayout::SpeakerOnScreen(const Camera& camera, Vector3 above) const {
    const SceneObject* bubble = _body->RootCanvas()->Object().Parent();
    if (!bubble || !bubble->Parent()) return std::nullopt;
    const Vector3 feet = bubble->Parent()->Position();
    const Vector3 side = camera.Object().Right() * kSpeakerHalfWidth;
    Vector2 min{Math::kInfinity, Math::kInfinity};
    Vector2 max = -min;
    for (const Vector3& point : {feet + side, feet - side, above + side, above - side}) {
        const Vector3 seen = camera.WorldToScreenPoint(point);
        if (seen.z <= 0) return std::nullopt;
        min = Vector2::Min(min, seen.XY());
        max = Vector2::Max(max, seen.XY());
    }
    // One whose bubble stands at their feet has no figure to keep clear.
    if (max.y - min.y < 1) return std::nullopt;
    return Rect::FromMinMax(min, max);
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
    float length = isAbove ? drop : std::max(drop, (home - rootToward(home)).Length());
    if (_speakerFigure.height > 0) {
        // Drawn out no further than to the one who speaks, whom it would otherwise cross.
        const Vector2 min = (_speakerFigure.Min() - _shift) / scale;
        const Vector2 max = (_speakerFigure.Max() - _shift) / scale;
        const Vector2 nearest{std::clamp(root.x, min.x, max.x), std::clamp(root.y, min.y, max.y)};
        length = std::max(drop, std::min(length, (root - nearest).Length()));
    }

    SceneObject& tail = _tail->Object();
    const float angle = Math::kRadToDeg * std::atan2(direction.x, -direction.y);
    const Quaternion rotation = Quaternion::AngleAxis(angle, Vector3::Forward());
    const Vector3 stretch{1, length / drop, 1};
    if (tail.LocalRotation() != rotation) tail.SetLocalRotation(rotation);
    if (tail.LocalScale() != stretch) tail.SetLocalScale(stretch);
}
