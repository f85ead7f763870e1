/*
 * Turns the JSON of a scene or template into objects in two passes. The first goes down through
 * the JSON, adds or copies objects and applies their own keys at once, but only queues the fields
 * of components in `_pending` and notes ids in `_ids`. `ReadFields` is the second: it hands layers
 * and static flags down from `_top`, then reads the queued fields, when whatever a reference may
 * name has been built. `ReadScene` runs both passes, while after `BuildTemplate` the caller has to
 * run `ReadFields` itself.
 */
#include "engine/content/ObjectReader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentContext.h"
#include "engine/content/JsonScalars.h"
#include "engine/content/ValueReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/scene/ObjectCopier.h"

namespace {

constexpr int kMaxRepeats = 10'000;

struct Repetition {
    static void Describe(TypeBuilder<Repetition>& type) {
        type.Field("count", &Repetition::count).Field("step", &Repetition::step);
    }

    int count = 1;
    Vector3 step;
};

/// "BoxCollider#2": a class, and which of the object's components of that class.
struct ComponentKey {
    // "BoxCollider" leaves the ordinal at 1 and "BoxCollider#2" makes it 2. A suffix that is no
    // number becomes 0, and so is refused along with "#0".
    explicit ComponentKey(std::string_view key) {
        const size_t mark = key.find('#');
        type = Types::Find(key.substr(0, mark));
        if (!type || !type->IsA(TypeOf<Component>())) throw ContentError("there is no such component type");
        if (mark != key.npos) ordinal = NumberText::ParseInt(key.substr(mark + 1)).value_or(0);
        if (ordinal < 1) throw ContentError("components are counted from 1");
    }

    Component* FindOn(const SceneObject& object) const {
        int seen = 0;
        for (Component* component : object.Components()) {
            // The class has to match exactly: a component of a derived class is neither found nor
            // counted.
            if (&component->Type() == type && ++seen == ordinal) return component;
        }
        return nullptr;
    }

    const TypeInfo* type;
    int ordinal = 1;
};

const Json::object_t& Members(const Json& json) {
    if (!json.is_object()) ThrowUnexpected("keys in braces", json);
    return json.get_ref<const Json::object_t&>();
}

SceneObject& Walk(SceneObject& from, std::string_view path) {
    SceneObject* object = &from;
    bool isAnyDepth = false;
    for (const std::string& name : Text::Split(path, '/', Text::Empties::Skip)) {
        if (name == "..") {
            object = object->Parent() ? object->Parent() : &object->OwningScene().Holder();
        } else if (name != "." && name != "**") {
            object = isAnyDepth ? object->FindDescendant(name) : object->FindChild(name);
        }
        if (!object) throw ContentError(fmt::format("\"{}\" leads nowhere: there is no \"{}\"", path, name));
        isAnyDepth = name == "**";
    }
    return *object;
}

// The position replaces the object's own, but yaw and scale are combined with what it has. The row
// [1, 0, 2, 90, 2] puts an object of scale 3 at (1, 0, 2), adds a yaw of 90 to its rotation and
// makes its scale 6.
void Place(SceneObject& object, const Json& row) {
    const auto numbers = Content::Read<std::vector<float>>(row);
    if (numbers.size() < 3 || numbers.size() > 5) ThrowUnexpected("[x, y, z, yaw, scale]", row);
    object.SetLocalPosition({numbers[0], numbers[1], numbers[2]});
    if (numbers.size() > 3) object.SetLocalRotation(Quaternion::Euler(0, numbers[3], 0) * object.LocalRotation());
    if (numbers.size() > 4) object.SetLocalScale(object.LocalScale() * numbers[4]);
}

// A "name" wins, then the last part of the template's path: "props/Crate" gives "Crate". For a
// path without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole path.
std::string DefaultName(const Json& json) {
    const std::string path = json.value("template", "Object");
    return json.value("name", path.substr(path.rfind('/') + 1));
}

}  // namespace

void ObjectReader::ReadScene(const Json& json, Scene& scene) {
    if (Members(json).size() != 1 || !json.contains("objects")) ThrowUnexpected("{\"objects\": [...]}", json);
    ObjectReader reader;
    reader._top = &scene.Holder();
    reader.BuildAll(json["objects"], scene.Holder());
    reader.ReadFields();
}

SceneObject& ObjectReader::BuildTemplate(const Json& json, std::string name, SceneObject& holder) {
    // Called for its check alone, as `value` below works only on a JSON object.
    Members(json);
    _top = &Build(json, holder, json.value("name", name));
    return *_top;
}

void ObjectReader::BuildAll(const Json& list, SceneObject& parent) {
    if (!list.is_array()) ThrowUnexpected("a list of objects", list);
    for (const Json& json : list) {
        // Has to come before `DefaultName`, which looks up keys and runs before `InContext` can
        // add a place to an error.
        Members(json);
        InContext(DefaultName(json), [&] { BuildCopies(json, parent); });
    }
}

void ObjectReader::BuildCopies(const Json& json, SceneObject& parent) {
    const auto repetition = json.contains("repeat") ? Content::Read<Repetition>(json["repeat"]) : Repetition{};
    if (repetition.count > kMaxRepeats) throw ContentError("there are too many repeats");
    const Json* rows = json.contains("at") ? &json["at"] : nullptr;
    if (rows && !rows->is_array()) ThrowUnexpected("a list of places", *rows);

    // Without "at" there is one round, and the object keeps its own position. Two places with a
    // count of 3 and a step of (1, 0, 0) make six objects, at offsets 0, 1 and 2 from each place.
    // A count of 0 makes none. Each copy is built anew from the same JSON, so an "id" in it is
    // refused as taken at the second copy.
    for (size_t row = 0; row < (rows ? rows->size() : 1); ++row) {
        for (int i = 0; i < repetition.count; ++i) {
            SceneObject& object = Build(json, parent, DefaultName(json));
            if (rows) Place(object, (*rows)[row]);
            object.SetLocalPosition(object.LocalPosition() + repetition.step * static_cast<float>(i));
        }
    }
}

// Starts from a copy of the template or from an empty child, and applies the remaining keys as
// changes. Components that came with the copy are thus found by `ChangeComponent` and changed in
// place.
SceneObject& ObjectReader::Build(const Json& json, SceneObject& parent, std::string name) {
    const auto original = json.find("template");
    SceneObject& object =
        original == json.end()
            ? parent.AddDormantChild({})
            : ObjectCopier(Engine::Get<AssetLibrary>().FinishedTemplate(original->get<std::string>()), parent).Copy();
    object.SetName(std::move(name));
    Change(object, json);
    return object;
}

// Serves new objects and, through "overrides", objects further down. Keys take effect in the order
// in which the JSON yields them, so an override can reach an object from "children" only when that
// key came first.
void ObjectReader::Change(SceneObject& object, const Json& json) {
    for (const auto& [key, value] : Members(json)) {
        if (key == "children") {
            BuildAll(value, object);
        } else if (key == "components") {
            for (const auto& [type, fields] : Members(value))
                InContext(type, [&] { ChangeComponent(object, type, fields); });
        } else if (key == "overrides") {
            for (const auto& [path, change] : Members(value))
                InContext(path, [&] { Change(Walk(object, path), change); });
        } else if (key != "template" && key != "at" && key != "repeat") {
            InContext(key, [&] { ChangeOne(object, key, value); });
        }
    }
}

void ObjectReader::ChangeOne(SceneObject& object, const std::string& key, const Json& value) {
    if (key == "name") return object.SetName(Content::Read<std::string>(value));
    if (key == "tag") return object.SetTag(Content::Read<std::string>(value));
    if (key == "position") return object.SetLocalPosition(Content::Read<Vector3>(value));
    if (key == "rotation") return object.SetLocalRotation(Content::Read<Quaternion>(value));
    if (key == "active") return Content::Read(object._isActiveSelf, value);
    if (key == "scale") {
        // A single number scales evenly: 2 becomes (2, 2, 2).
        object.SetLocalScale(value.is_number() ? Vector3::One() * value.get<float>() : Content::Read<Vector3>(value));
    } else if (key == "layer") {
        object._layer = Layers::Index(Content::Read<std::string>(value));
        // Keeps `HandDownFlags` from replacing this layer with the parent's, as the flag for
        // "static" does below.
        object._hasOwnLayer = true;
    } else if (key == "static") {
        Content::Read(object._isStatic, value);
        object._hasOwnStatic = true;
    } else if (key == "id") {
        // `emplace` leaves the first owner of an id in place and reports false for a second one.
        if (!_ids.emplace(Content::Read<std::string>(value), &object).second)
            throw ContentError(value.dump() + " is taken");
    } else {
        throw ContentError("an object has no such key");
    }
}

// A null removes the component, and other values are queued for it, after adding it if the object
// has none that fits the key. One component may be queued several times, by its own object and by
// overrides; the entries are read in that order, so for a field set twice the later value stays.
void ObjectReader::ChangeComponent(SceneObject& object, std::string_view key, const Json& fields) {
    const ComponentKey which(key);
    Component* component = which.FindOn(object);
    if (fields.is_null()) return DestroyNow(component);
    _pending.push_back({component ? component : &object.AddComponent(*which.type), &fields});
}

// Goes from the top down, so each child takes a value that its parent has already settled. Below a
// parent on layer 3, a child without a layer gets 3, while a grandchild with its own layer 5 keeps
// it and hands 5 on. Overrides may change flags after children are built, which is why this waits
// for the second pass.
void ObjectReader::HandDownFlags(SceneObject& object) {
    for (SceneObject* child : object.Children()) {
        if (!child->_hasOwnLayer) child->_layer = object._layer;
        if (!child->_hasOwnStatic) child->_isStatic = object._isStatic;
        HandDownFlags(*child);
    }
}

void ObjectReader::ReadFields() {
    HandDownFlags(*_top);
    for (const auto& [component, json] : _pending) {
        // A component may have been destroyed since it was queued, by a null in a later override.
        if (!component) continue;
        SceneObject& object = component->Object();
        // References are resolved from the object that owns the component, so "./Child" means a
        // child of that object.
        const ValueReader reader(
            [&](std::string_view reference) -> EngineObject& { return FindLocal(object, reference); });
        InContext(object.Path() + ": " + component->Type().name,
                  [&] { reader.Read(ValueView::Of(*component), *json); });
    }
}

EngineObject& ObjectReader::FindLocal(SceneObject& from, std::string_view reference) const {
    if (const size_t colon = reference.find(':'); colon != reference.npos) {
        // The part before the first colon has no colon itself, so the inner call ends in one of
        // the walks below and returns a scene object. The cast relies on that.
        const auto& object = static_cast<SceneObject&>(FindLocal(from, reference.substr(0, colon)));
        Component* component = ComponentKey(reference.substr(colon + 1)).FindOn(object);
        if (!component) throw ContentError(fmt::format("\"{}\" leads nowhere", reference));
        return *component;
    }
    // `Walk` skips empty names, so the leading slash does no more than choose `_top` as the start.
    if (reference.starts_with('/')) return Walk(*_top, reference);
    if (!reference.starts_with('#')) return Walk(from, reference);

    // "#door/Handle" has its slash at 5, which gives the id "door" and the path "/Handle". In
    // "#door" the slash counts as being at the end, and the empty path left over names the object
    // itself.
    const size_t slash = std::min(reference.find('/'), reference.size());
    const auto found = _ids.find(reference.substr(1, slash - 1));
    if (found == _ids.end())
        throw ContentError(fmt::format("no object has the id \"{}\"", reference.substr(1, slash - 1)));
    return Walk(*found->second, reference.substr(slash));
}
