/*
 * Builds a mesh from a JSON model by walking its tree of parts. Placement, palette and look are
 * handed down by copy, so a part affects what is nested or included in it but not its neighbours.
 * The bones and the random generator belong to the whole walk instead, so what they give depends
 * on the order of the parts. A shape at the end of a branch is placed, given its finish and passed
 * to the mesh builder, which makes the mesh once the tree is read. Errors collect the path to the
 * faulty part on their way out.
 */
#include "engine/render/model/ModelReader.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/Palette.h"
#include "engine/render/model/PartReader.h"

namespace {

constexpr int kMaxNesting = 16;
/// How much of its colour a part that always glows still takes from the light.
constexpr float kLitShareOfGlow = 0.3f;

constexpr std::string_view kModelKeys[] = {"parts", "palette", "bones", "underside"};
/// A group or an include hands these down to parts that do not set them.
constexpr std::string_view kLookKeys[] = {"color", "top", "glow", "nightGlow", "grain", "shadow", "bone", "vary"};
constexpr std::string_view kOtherPartKeys[] = {"at",     "on",       "from",   "to",     "rot",   "scale", "repeat",
                                               "around", "scatter",  "mirror", "seed",   "taper", "shift", "bevel",
                                               "sides",  "rings",    "axis",   "face",   "depth", "hole",  "height",
                                               "hide",   "twoSided", "rough",  "palette"};

bool IsAmong(std::span<const std::string_view> keys, std::string_view key) { return std::ranges::count(keys, key) > 0; }

// Refuses unknown keys, so that a misspelt one is reported and not silently ignored. A part with
// both "parts" and "include" has two subjects and is refused, as is one with neither these nor a
// shape.
void CheckPartKeys(const Json& part) {
    int subjects = 0;
    for (const auto& [key, value] : part.items()) {
        if (PartReader::IsShapeKey(key) || key == "parts" || key == "include") {
            ++subjects;
        } else if (!IsAmong(kLookKeys, key) && !IsAmong(kOtherPartKeys, key)) {
            throw FormatError(fmt::format("a part has no \"{}\"", key));
        }
    }
    if (subjects != 1) throw FormatError("a part needs exactly one shape, \"parts\" or \"include\"");
}

/// "ArmL" and "ArmR", or "LeftArm" and "RightArm".
std::string OtherSide(std::string name) {
    // The words are tried before the last letter, and only the first match is changed. A name with
    // no side to it, such as "Head", comes back unchanged.
    if (const size_t at = name.find("Left"); at != name.npos) return name.replace(at, 4, "Right");
    if (const size_t at = name.find("Right"); at != name.npos) return name.replace(at, 5, "Left");
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

/// What a part inherits from those around it.
struct Context {
    Matrix4 placement;
    Palette palette;
    Json look = Json::object();
    // True after an odd number of mirrorings along x, counting those of the parts around it.
    bool isOtherSide = false;
    int depth = 0;
};

class ModelReader {
public:
    // One builder serves the model and all that it includes, so "underside" is taken from the
    // outermost model.
    explicit ModelReader(const Json& model) : _builder(model.value("underside", false)) {}

    MeshData Read(const Json& model) {
        AddModel(model, {});
        return _builder.Build(std::move(_bones));
    }

private:
    void AddModel(const Json& model, Context context) {
        for (const auto& [key, value] : model.items()) {
            if (!IsAmong(kModelKeys, key)) throw FormatError(fmt::format("a model has no \"{}\"", key));
        }
        context.palette = context.palette.Extended(model);
        // Read before the parts, wherever they stand in the file, because a part looks up its bone
        // by name at once.
        if (model.contains("bones")) AddBones(model["bones"], context.placement);
        if (model.contains("parts")) AddParts(model["parts"], context);
    }

    void AddBones(const Json& bones, const Matrix4& placement) {
        for (const auto& [name, pivot] : bones.items()) {
            // The first pivot given for a name stands, so an included model can name a bone that
            // is already there and be moved by it.
            if (!FindBone(name)) _bones.push_back({name, placement.MultiplyPoint(PartReader::ReadVector3(pivot))});
        }
        // A vertex holds its bone in one byte and 0 means none, which leaves the numbers 1 to 255.
        if (_bones.size() > std::numeric_limits<uint8_t>::max()) throw FormatError("there are too many bones");
    }

    void AddParts(const Json& parts, const Context& context) {
        // A model can include itself only by way of its parts, so a check here is enough to end
        // such a loop.
        if (context.depth > kMaxNesting) throw FormatError("the model includes itself, or is nested too deeply");
        for (size_t i = 0; i < parts.size(); ++i) {
            try {
                AddPart(parts.at(i), context);
            } catch (const std::exception& error) {
                // Each level puts its own index in front, so an error in the first part of the
                // third reads "parts[2]: parts[0]: ...".
                throw ContentError(fmt::format("parts[{}]: {}", i, error.what()));
            }
        }
    }

    void AddPart(const Json& part, Context context) {
        CheckPartKeys(part);
        for (const auto& [key, value] : part.items()) {
            // Set key by key, so a part that gives only its colour keeps the grain and bone of the
            // group around it.
            if (IsAmong(kLookKeys, key)) context.look[key] = value;
        }
        context.palette = context.palette.Extended(part);
        ++context.depth;
        // Restarts the generator for the whole walk: the parts that follow go on from this seed
        // too.
        if (part.contains("seed")) _random = RandomGenerator(part["seed"].get<uint64_t>());

        // Read once for all reflections, so scattered copies lie as true mirror images. Shape and
        // brightness are drawn anew for each copy in AddCopy.
        const std::vector<Matrix4> placements = PartReader::ReadPlacements(part, _random);
        for (Context side : Reflections(part, context)) {
            const Matrix4 parent = side.placement;
            for (const Matrix4& placement : placements) {
                // The reflection stands outside the part's own placement, so the part is mirrored
                // across its parent's origin: one at x = 2 gets its twin at x = -2.
                side.placement = parent * placement;
                AddCopy(part, side);
            }
        }
    }

    static std::vector<Context> Reflections(const Json& part, const Context& context) {
        std::vector<Context> sides{context};
        for (const char axis : part.value("mirror", "")) {
            if (axis < 'x' || axis > 'z') throw FormatError("\"mirror\" takes the letters x, y and z");
            Vector3 flip = Vector3::One();
            flip[axis - 'x'] = -1;
            // Walks a copy, since the loop adds to the list itself. Each letter doubles the sides,
            // so "xz" gives four.
            for (Context side : std::vector(sides)) {
                side.placement = side.placement * Matrix4::Scale(flip);
                // Toggled and not set, so a part mirrored along x inside a group that is itself
                // mirrored along x is back on its first side.
                side.isOtherSide ^= axis == 'x';
                sides.push_back(std::move(side));
            }
        }
        return sides;
    }

    void AddCopy(const Json& part, const Context& context) {
        if (part.contains("parts")) return AddParts(part["parts"], context);
        if (part.contains("include")) return Include(part["include"], context);
        const PartReader::PartShape shape = PartReader::ReadShape(part, _random);
        _builder.Add(Shapes::Transformed(shape.drawn, context.placement), ReadFinish(context),
                     Shapes::Transformed(shape.caster, context.placement));
    }

    // The included model gets the whole context, so it takes the place, palette and look of the
    // part that includes it.
    void Include(const std::string& path, const Context& context) {
        try {
            AddModel(Content::LoadJson(path), context);
        } catch (const std::exception& error) {
            throw ContentError(fmt::format("{}: {}", path, error.what()));
        }
    }

    Finish ReadFinish(const Context& context) {
        const Json& look = context.look;
        const float vary = look.value("vary", 0.f);
        // One factor for all the colours of a copy: a "vary" of 0.1 gives 0.9 to 1.1. Without it
        // no number is drawn, so the later parts' random values stay as they are.
        const float brightness = vary > 0 ? 1 + _random.Range(-vary, vary) : 1;
        const auto read = [&](const Json& text) {
            const Color color = context.palette.Resolve(text);
            return (color * brightness).WithAlpha(color.a);
        };
        const Json color = look.value("color", Json("#ffffff"));
        // A single colour is a JSON string, which has size 1 and is its own front and back, so
        // both ends get the same colour. A list of two gives the lowest point first.
        if (color.empty() || color.size() > 2) throw FormatError("\"color\" takes one colour or two");
        Finish finish{.low = read(color.front()), .high = read(color.back()), .bone = ReadBone(context)};
        if (look.contains("top")) finish.top = read(look["top"]);
        if (look.contains("grain")) finish.grain = look["grain"].get<float>();
        if (look.contains("shadow")) finish.castsShadow = look["shadow"].get<bool>();
        if (const Json glow = look.value("nightGlow", Json(false)); glow != false) {
            // Alpha tells the two glows apart: 0 for the one at night, 1 for the one that is
            // always lit. A part that sets both ends up with the second, as MakeGlow comes later
            // and replaces the colour.
            finish.glow = (glow == true ? finish.high : read(glow)).WithAlpha(0);
        }
        if (look.value("glow", false)) MakeGlow(finish);
        return finish;
    }

    static void MakeGlow(Finish& finish) {
        // Taken before the loop below dims the high colour, or the glow would be dimmed with it.
        finish.glow = finish.high.WithAlpha(1);
        for (Color* lit : {&finish.low, &finish.high}) *lit = (*lit * kLitShareOfGlow).WithAlpha(lit->a);
    }

    uint8_t ReadBone(const Context& context) const {
        if (!context.look.contains("bone")) return 0;
        const std::string name = context.look["bone"];
        if (!FindBone(name)) throw FormatError(fmt::format("\"bones\" has no \"{}\"", name));
        // A mirrored part goes to the bone of the other side if there is one. With "ArmL" but no
        // "ArmR", both copies stay on "ArmL".
        const uint8_t opposite = context.isOtherSide ? FindBone(OtherSide(name)) : 0;
        return opposite ? opposite : FindBone(name);
    }

    /// As a vertex counts it: 0 when there is none.
    uint8_t FindBone(const std::string& name) const {
        const auto bone = std::ranges::find(_bones, name, &MeshBone::name);
        return bone == _bones.end() ? 0 : static_cast<uint8_t>(bone - _bones.begin() + 1);
    }

    MeshBuilder _builder;
    // A bone's place here fixes the number written into the vertices, so bones may only be added
    // at the end while parts are being read.
    std::vector<MeshBone> _bones;
    RandomGenerator _random;
};

}  // namespace

// A wrong key at the top of the model is thrown as a FormatError; an error inside a part comes out
// as a ContentError that tells where it is.
MeshData ReadModel(const Json& model) { return ModelReader(model).Read(model); }
