/*
 * Builds meshes from short JSON part lists and checks what the model reader makes of them:
 * triangle counts, volumes, shadow casters, colours, bones and error texts. Each test goes through
 * Build, which wraps its list in a whole model, and then reads the mesh's vertices, indices or
 * Data(). Volume catches what counting cannot, since a face turned inward lowers the sum. Models
 * that a test includes are either written as content first or taken from the sample skeleton.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/Errors.h"
#include "engine/render/Mesh.h"
#include "engine/render/model/ModelReader.h"
#include "support/EngineTest.h"

namespace {

class ModelTest : public EngineTest {
protected:
    // The parts come as a comma-separated list without brackets. The text in otherKeys is pasted
    // in front of them as it stands, so it must end in a comma unless it is empty.
    static Mesh& Build(const std::string& parts, const std::string& otherKeys = "") {
        Mesh& mesh = Mesh::Create();
        mesh.Assign(ReadModel(Json::parse("{" + otherKeys + R"("parts": [)" + parts + "]}")));
        return mesh;
    }

    /// Right only for a closed surface whose faces all look outward.
    static float Volume(const Mesh& mesh) {
        // For a closed surface the reference point makes no difference. It lies off the origin
        // because a face whose plane runs through the point adds nothing, so the loss of such a
        // face would go unnoticed.
        const auto corner = [&](size_t i) { return mesh.Vertices()[mesh.Indices()[i]].position - Vector3{3, 5, 7}; };
        float volume = 0;
        for (size_t i = 0; i < mesh.Indices().size(); i += 3) {
            // This is the signed volume of the tetrahedron between the reference point and one
            // triangle. Its sign follows the winding, so the far side of a solid cancels what lies
            // outside it.
            volume += Vector3::Dot(corner(i), Vector3::Cross(corner(i + 1), corner(i + 2))) / 6;
        }
        return volume;
    }
};

TEST_F(ModelTest, SolidsAreClosedAndFaceOutwardHoweverTheyArePlaced) {
    // The numbers can be worked out by hand. The bevelled box loses four edges along one axis: (4
    // - 4 * 0.125) * 2 = 7, with 16 wall and 12 cap triangles. A four-sided cylinder of radius 1
    // stands on a square of area 2, so height 3 gives 6. In the last case 2 * 3 boxes are scaled
    // to a volume of 2 each, and the mirroring scale must still leave the sum positive.
    const std::tuple<const char*, int, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 12, 6},
        {R"({"box": 2, "bevel": 0.5})", 28, 7},
        {R"({"box": 3, "taper": 0})", 6, 9},
        {R"({"wedge": [1, 2, 3], "rot": [20, 30, 40]})", 8, 3},
        {R"({"cylinder": [1, 3], "sides": 4, "axis": "z"})", 12, 6},
        {R"({"cone": [1, 3], "sides": 4, "axis": "x"})", 6, 2},
        {R"({"sphere": 1, "sides": 4, "rings": 2})", 8, 4.f / 3},
        {R"({"lathe": [[1, 1], [1, 2], [0, 5]], "sides": 4})", 14, 4},
        {R"({"prism": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2})", 20, 6},
        {R"({"box": [1, 2], "from": [0, 1, 0], "to": [3, 5, 0]})", 12, 10},
        {R"({"box": 1, "at": [2, 0, 2], "mirror": "xz"})", 48, 4},
        {R"({"parts": [{"box": 1, "repeat": [[2, 2, 0, 0], [3, 0, 0, 2]]}], "scale": [-1, 1, 2]})", 72, 12},
    };
    for (const auto& [part, triangles, volume] : cases) {
        const Mesh& mesh = Build(part);
        EXPECT_EQ(mesh.TriangleCount(), triangles) << part;
        EXPECT_NEAR(Volume(mesh), volume, 1e-3) << part;
    }
}

TEST_F(ModelTest, SavesWhatNobodyWouldSee) {
    const Mesh& hut = Build(R"({"quad": 1, "face": "back", "at": [0, 1, -1.01]},
                               {"box": 2, "on": [0, 0, 0], "hide": ["front", "top"]})");
    // The quad gives 2 triangles. Hiding two faces takes 4 of the box's 12, and the expected 6
    // means that one more face is left out.
    EXPECT_EQ(hut.TriangleCount(), 2 + 6);
    // Three faces with four vertices each would need 12, so 8 shows that neighbouring faces share
    // their corners.
    EXPECT_EQ(hut.VertexCount(), 4 + 8);
    EXPECT_EQ(hut.Data().shadowIndexCount, 6 * 3);
    // The quad comes first in the list and owns vertices 0 to 3. A first index of 4 or more
    // therefore belongs to the box.
    EXPECT_GE(hut.Indices().front(), 4) << "the casters come first";
}

TEST_F(ModelTest, ABoneCastsFromPlainSolidsThatLieWithinWhatIsDrawn) {
    const Mesh& body = Build(R"({"include": "models/sample/Skeleton"},
                                {"box": [0.4, 0.6, 0.3], "on": [0, 1, 0], "bevel": 0.1, "bone": "ArmR"},
                                {"box": 0.3, "at": [1, 1, 0], "color": ["#ff0000", "#0000ff"], "top": "#00ff00"})");
    EXPECT_EQ(body.TriangleCount(), 28 + 12) << "what is drawn keeps its bevels";
    EXPECT_EQ(body.Data().shadowIndexCount, 0u);
    const std::span<const uint32_t> casters = body.Data().shadowOnlyIndices;
    ASSERT_EQ(casters.size(), (12 + 12) * 3u);

    std::set<uint32_t> corners(casters.begin(), casters.end());
    EXPECT_EQ(corners.size(), 8u + 8u) << "the faces of a caster share their corners, whatever their colours";
    for (const uint32_t corner : corners) {
        const MeshVertex& vertex = body.Vertices()[corner];
        // Bone 0 means no bone, which skips the coloured box and leaves the one tied to ArmR.
        if (vertex.bone == 0) continue;
        const Vector3 at = vertex.position;
        // The box reaches 0.4 / 2 = 0.2 along x, and half of the 0.1 bevel comes off: 0.15. Along
        // z it is 0.15 - 0.05 = 0.1, while the height keeps its full range from 1 to 1.6.
        EXPECT_NEAR(std::abs(at.x), 0.15f, 1e-5f) << "halfway into the bevel";
        EXPECT_NEAR(std::abs(at.z), 0.1f, 1e-5f);
        EXPECT_TRUE(std::abs(at.y - 1) < 1e-5f || std::abs(at.y - 1.6f) < 1e-5f) << at.y;
    }
}

TEST_F(ModelTest, TheOutermostPaletteWins) {
    WriteContent("models/Cart.json", R"({"palette": {"paint": "#0000ff", "trim": "paint*0.5"},
                                         "parts": [{"quad": 1, "color": "trim"}]})");
    const auto colorOf = [](const Mesh& mesh) { return mesh.Vertices().front().color; };
    EXPECT_EQ(colorOf(Build(R"({"include": "models/Cart"})")), (Color32{0, 0, 128}));
    EXPECT_EQ(colorOf(Build(R"({"include": "models/Cart"})", R"("palette": {"paint": "#ff0000"},)")),
              (Color32{128, 0, 0}));
    // A palette entry that names itself takes the value from the included model instead of going
    // round in a circle. Blue is halved once for paint and again for trim: 255 to 127.5 to 63.75,
    // rounded to 64.
    EXPECT_EQ(colorOf(Build(R"({"include": "models/Cart", "palette": {"paint": "paint*0.5"}})")), (Color32{0, 0, 64}));
}

TEST_F(ModelTest, AMirrorImageFollowsTheOtherSidesBone) {
    const Mesh& arms = Build(R"({"include": "models/sample/Skeleton"},
                                {"box": 0.2, "at": [1, 1, 0], "bone": "ArmR", "mirror": "x"})");
    for (const MeshVertex& vertex : arms.Vertices()) {
        // Bone numbers on vertices count from one, hence the subtraction. The box spans x from 0.9
        // to 1.1, so no vertex sits on the mirror plane.
        EXPECT_EQ(arms.Data().bones.at(vertex.bone - 1).name, vertex.position.x > 0 ? "ArmR" : "ArmL");
    }
}

TEST_F(ModelTest, AMistakeNamesItsPart) {
    WriteContent("models/Loop.json", R"({"parts": [{"include": "models/Loop"}]})");
    // Each message needs to hold just the given text. The first case also fixes how nested
    // positions are chained, from the outer part to the inner one.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1}, {"parts": [{"box": 1, "colour": "red"}]})", R"(parts[1]: parts[0]: a part has no "colour")"},
        {R"({"box": 1, "color": "puce"})", R"(no colour "puce")"},
        {R"({"box": 1, "color": []})", "one colour or two"},
        {R"({"box": 1, "color": "a", "palette": {"a": "b", "b": "a"}})", "in a circle"},
        {R"({"box": [1, 2]})", "three numbers"},
        {R"({"box": 1, "sphere": 1})", "exactly one"},
        {R"({"box": 1, "bone": "Tail"})", R"(no "Tail")"},
        {R"({"include": "models/Loop"})", "includes itself"},
    };
    for (const auto& [parts, message] : cases) {
        EXPECT_THAT([&] { Build(parts); }, testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

}  // namespace
