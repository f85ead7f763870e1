/*
 * Parses a clip's JSON into tracks and events and hands them to the clip in a single `Define` at
 * the end, so input that fails while being parsed leaves the clip as it was. `Reader` gathers the
 * results, and the free functions above it turn single values, keys and tracks into their structs.
 * Failed checks throw, and each enclosing level adds its name to the message on the way out.
 */
#include "engine/animation/ClipReader.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/animation/AnimationClip.h"
#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/math/Color.h"

namespace {

using Kind = AnimatedProperty::Kind;
using Ease = std::optional<TweenEase>;

void Require(bool condition, std::string_view complaint) {
    if (!condition) throw ContentError(std::string(complaint));
}

/// Names the place in whatever goes wrong there.
template <class Read>
void At(std::string_view place, Read read) {
    // Nested calls build up a path, such as "tracks: Hips: rotation: expected x, y and z". Errors
    // of the JSON library are caught here too and leave as `ContentError`.
    try {
        read();
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: {}", place, error.what()));
    }
}

// A string that starts with '#' is a colour, so it must not be taken for the ease at the end of a
// key.
bool IsEaseName(const Json& json) { return json.is_string() && !json.get_ref<const std::string&>().starts_with('#'); }

Ease ReadEase(const Json& json) { return json == "Smooth" ? Ease() : Content::Read<TweenEase>(json); }

void ReadField(AnimatedProperty& property, const std::string& name) {
    const size_t dot = name.find('.');
    Require(dot != name.npos, "expected position, offset, rotation, scale, active or Component.field");
    const size_t partDot = name.find('.', dot + 1);
    property.component = Types::Find(name.substr(0, dot));
    Require(property.component, "unknown component type");
    // In "Light.color.r" the dots are at 5 and 11, so the field is the 5 characters from 6 on and
    // the part is "r". Without a second dot the count is huge, and `substr` stops at the end of
    // the name.
    property.field = name.substr(dot + 1, partDot - dot - 1);
    if (partDot != name.npos) property.part = name.substr(partDot + 1);
}

Kind KindNamed(std::string_view name) {
    if (name == "position" || name == "offset") return Kind::Position;
    if (name == "rotation") return Kind::Rotation;
    if (name == "scale") return Kind::Scale;
    // Any other name counts as a component field, so a misspelt "positon" fails in `ReadField` for
    // want of a dot.
    return name == "active" ? Kind::Active : Kind::Field;
}

/// One number stands for all four, and three get a fourth of 1, which suits a scale and a colour.
AnimatedValue ReadValue(std::span<const Json> items, Kind kind) {
    Require(items.size() == 3 || (kind != Kind::Position && kind != Kind::Rotation), "expected x, y and z");
    // This check must precede the look at `items[0]`: a key that holds only a time and an ease
    // arrives here empty.
    Require(!items.empty() && items.size() <= 4, "expected one to four values");
    if (items[0].is_string()) {
        const auto color = Content::Read<Color>(items[0]);
        return {color.r, color.g, color.b, color.a};
    }
    const float first =
        items[0].is_boolean() ? static_cast<float>(items[0].get<bool>()) : Content::Read<float>(items[0]);
    // The first number fills the lanes that are not given: [2] becomes 2, 2, 2, 2, and [1, 2]
    // becomes 1, 2, 1, 1.
    AnimatedValue value{first, first, first, items.size() == 1 ? first : 1};
    for (size_t i = 1; i < items.size(); ++i) value[i] = Content::Read<float>(items[i]);
    return value;
}

std::span<const Json> Items(const Json& json) {
    // The span refers to the JSON itself, with a lone value seen as a list of one, so it is valid
    // only as long as the JSON is.
    return json.is_array() ? std::span<const Json>(json.get_ref<const Json::array_t&>()) : std::span(&json, 1);
}

AnimationKey ReadKey(const Json& json, Kind kind, Ease ease) {
    Require(json.is_array() && json.size() >= 2, "a key is [time, values...]");
    std::span<const Json> values = Items(json).subspan(1);
    // The minimum size checked above guarantees a first and a last value. A boolean steps unless
    // the key names an ease, which is read afterwards and so wins.
    if (values[0].is_boolean()) ease = TweenEase::Step;
    if (IsEaseName(values.back())) {
        ease = ReadEase(values.back());
        values = values.first(values.size() - 1);
    }
    return {Content::Read<float>(json[0]), ReadValue(values, kind), ease};
}

AnimationTrack ReadTrack(const std::string& object, const std::string& name, const Json& json, Ease ease) {
    AnimationTrack track{.property = {object, KindNamed(name)}, .isOffset = name == "offset"};
    const Kind kind = track.property.kind;
    if (kind == Kind::Field) ReadField(track.property, name);
    // Only a list of lists holds keys; [0, 1, 0] is one constant value, stored as a single key at
    // time 0. An empty list also goes the second way and is refused by `ReadValue`, so a finished
    // track has at least one key.
    if (json.is_array() && !json.empty() && json[0].is_array()) {
        for (const Json& key : json) track.keys.push_back(ReadKey(key, kind, ease));
    } else {
        track.keys.push_back({0, ReadValue(Items(json), kind)});
    }
    // Keys at equal times pass. `Add` relies on this order when it takes the last key for the
    // latest.
    Require(std::ranges::is_sorted(track.keys, {}, &AnimationKey::time), "the keys are not in order of time");
    return track;
}

/// Swaps left and right, and puts the keys later.
void Mirror(AnimationTrack& track, float shift) {
    for (AnimationKey& key : track.keys) {
        key.time += shift;
        if (track.property.kind == Kind::Position) key.value[0] *= -1;
        // A rotation is still three numbers here, not a quaternion. Mirroring across the x axis
        // keeps the turn about x and reverses the other two.
        if (track.property.kind == Kind::Rotation) key.value = {key.value[0], -key.value[1], -key.value[2]};
    }
}

// The clip does not know which object will play it, so a method of any registered type will do.
bool IsMethodOfAnyType(std::string_view name) {
    return std::ranges::any_of(Types::AllObjectTypes(), [name](const TypeInfo* type) {
        return std::ranges::find(type->methods, name, &MethodInfo::name) != type->methods.end();
    });
}

class Reader {
public:
    void Read(AnimationClip& clip, const Json& json) {
        Require(json.is_object(), "a clip is a JSON object");
        // The clip's ease is the default for its keys, so it is read before the loop, wherever it
        // stands in the JSON. `ReadEntry` then merely accepts its name.
        if (json.contains("ease")) At("ease", [&] { _ease = ReadEase(json["ease"]); });
        for (const auto& entry : json.items()) At(entry.key(), [&] { ReadEntry(entry.key(), entry.value()); });
        // Without a given length, a last key at 0.8 and an event at 1.2 make the clip 1.2 long. A
        // clip with nothing after time 0 gets a length of 1, as 0 would be refused below.
        const float length = _length.value_or(_lastTime > 0 ? _lastTime : 1);
        Require(length > 0 && length >= _lastTime, "length: must be above 0, and no key or event may lie beyond it");
        clip.Define(length, _isLooping, std::move(_tracks), std::move(_events));
    }

private:
    void ReadEntry(const std::string& key, const Json& json) {
        if (key == "length") {
            _length = Content::Read<float>(json);
        } else if (key == "loop") {
            _isLooping = Content::Read<bool>(json);
        } else if (key == "tracks") {
            for (const auto& entry : json.items()) At(entry.key(), [&] { ReadObject(entry.key(), entry.value()); });
        } else if (key == "events") {
            for (const Json& event : json) ReadEvent(event);
        } else {
            Require(key == "ease", "unknown field");
        }
    }

    void ReadObject(const std::string& object, const Json& json) {
        Require(json.is_object(), "expected an object of tracks");
        // The mirrored tracks go in first, so a property that the object also keys itself is
        // refused by `Add` as keyed twice.
        if (json.contains("mirror")) AddMirrored(object, json["mirror"].get<std::string>(), json.value("shift", 0.f));
        for (const auto& entry : json.items()) {
            if (entry.key() == "mirror" || entry.key() == "shift") continue;
            At(entry.key(), [&] { Add(ReadTrack(object, entry.key(), entry.value(), _ease)); });
        }
    }

    void Add(AnimationTrack track) {
        // "position" and "offset" have the same kind, so one object cannot key both.
        Require(std::ranges::find(_tracks, track.property, &AnimationTrack::property) == _tracks.end(), "keyed twice");
        _lastTime = std::max(_lastTime, track.keys.back().time);
        _tracks.push_back(std::move(track));
    }

    void AddMirrored(const std::string& object, const std::string& source, float shift) {
        // The count is taken before the loop, so that the appended copies are not visited. It also
        // shows afterwards whether the source had any tracks, which must have been read before
        // this object.
        const size_t count = _tracks.size();
        for (size_t i = 0; i < count; ++i) {
            if (_tracks[i].property.object != source) continue;
            AnimationTrack& copy = _tracks.emplace_back(AnimationTrack(_tracks[i]));
            copy.property.object = object;
            Mirror(copy, shift);
        }
        Require(_tracks.size() > count && shift >= 0,
                "mirror: expected an object keyed above, and a shift of 0 or more");
    }

    void ReadEvent(const Json& json) {
        Require(json.is_array() && json.size() == 2, "an event is [time, method]");
        const AnimationEvent event{Content::Read<float>(json[0]), Content::Read<std::string>(json[1])};
        Require(IsMethodOfAnyType(event.method), "no component has a method " + event.method);
        _lastTime = std::max(_lastTime, event.time);
        _events.push_back(event);
    }

    std::optional<float> _length;
    float _lastTime = 0;
    bool _isLooping = false;
    Ease _ease;
    std::vector<AnimationTrack> _tracks;
    std::vector<AnimationEvent> _events;
};

}  // namespace

void ReadClip(AnimationClip& clip, const Json& json) { Reader().Read(clip, json); }
