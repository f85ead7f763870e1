/*
 * Checks how JSON becomes objects, components, shared assets and plain records. Types list their
 * fields in Describe, and the loader uses those names to fill them, to resolve references and to
 * word its errors. ContentTest writes a small asset and a template in Boot; its tests copy the
 * template, override it from a scene, or load scenes with one mistake each. The last test reads
 * and writes a record directly, without a scene.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "engine/content/RecordJson.h"
#include "engine/core/Errors.h"
#include "engine/math/Color.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

enum class Fuel { Oil, Gas };
// The names stand in the order of the enumerators, so "Gas" reads as Fuel::Gas, which a record
// writes as 1.
void Describe(EnumBuilder<Fuel>& type) { type.Values({"Oil", "Gas"}); }

class Recipe : public DataAsset {
public:
    static void Describe(TypeBuilder<Recipe>& type) { type.Field("fuel", &Recipe::fuel).Field("next", &Recipe::next); }

    Fuel fuel = Fuel::Oil;
    Ref<Recipe> next;
};

class Burner : public Component {
public:
    static void Describe(TypeBuilder<Burner>& type) {
        type.Field("_seconds", &Burner::_seconds).Field("_flames", &Burner::_flames).Method("Refill", &Burner::Refill);
    }

    // Adds instead of setting, so the total shows how often and with what numbers an event called
    // it.
    void Refill(float seconds) { _seconds += seconds; }

    float _seconds = 30;
    std::vector<Ref<SceneObject>> _flames;
};

class Lantern : public Burner {
public:
    static void Describe(TypeBuilder<Lantern>& type) {
        // Base brings in the fields and methods of Burner, which is why a Lantern's JSON may hold
        // _seconds and an event may call Refill on it.
        type.Base<Burner>().Field("_tint", &Lantern::_tint).Field("_recipe", &Lantern::_recipe);
        type.Field("_neighbour", &Lantern::_neighbour).Field("_onLit", &Lantern::_onLit);
    }

    Color _tint;
    Ref<Recipe> _recipe;
    Ref<Burner> _neighbour;
    BoundEvent _onLit;
};

class ContentTest : public EngineTest {
    void Boot() override {
        Types::Register<Lantern, Recipe>();
        // The asset names itself as its next, so loading it has to cope with a cycle.
        WriteContent("data/Gas.json", R"({"type": "Recipe", "fuel": "Gas", "next": "data/Gas"})");
        // "./Flame" is relative to the object that holds the component, so it has to be resolved
        // anew for each instance.
        WriteContent("templates/Lantern.json", R"({
            "components": {"Lantern": {"_seconds": 5, "_tint": "#ff0000", "_flames": ["./Flame"], "_recipe": "data/Gas"}},
            "children": [{"name": "Flame", "static": false}, {"name": "Post"}]})");
    }
};

TEST_F(ContentTest, ACopyPointsIntoItselfAndKeepsItsOuterReferences) {
    Lantern& first = Instantiate(Content::Load<Lantern>("templates/Lantern"));
    // This burner lies outside the copied tree, so the copy must share it, whereas the flame must
    // become the copy's own.
    first._neighbour = &Make<Burner>();
    // The copy is parented to the object it is copied from, yet must not contain itself: it has
    // just Flame and Post.
    Lantern& second = Instantiate(first, &first.Object());
    EXPECT_EQ(second._flames[0], second.Object().FindChild("Flame"));
    EXPECT_EQ(second._neighbour, first._neighbour);
    EXPECT_EQ(second._tint, Color::Red());
    EXPECT_EQ(second._recipe->next->fuel, Fuel::Gas);
    EXPECT_EQ(second.Object().ChildCount(), 2);
}

TEST_F(ContentTest, InstancesOverrideTheirTemplateAndBindEvents) {
    // "#far" is used before the object with that id appears, so references can only be resolved
    // once the objects exist. The inline _recipe gives Gate a recipe of its own in place of the
    // template's.
    LoadScene(R"([
        {"template": "templates/Lantern", "name": "Gate", "static": true, "overrides": {"Flame": {"active": false}},
         "components": {"Lantern": {"_neighbour": "#far", "_recipe": {"fuel": "Oil"}, "_onLit": [
             {"target": "./Flame", "method": "SetActive", "argument": true},
             {"target": "#far", "method": "Refill", "argument": 2}, {"target": "#far", "method": "Refill"}]}}},
        {"template": "templates/Lantern", "id": "far"},
        {"name": "Row", "children": [{"name": "Post", "at": [[1, 0, 0], [1, 0, 9]], "repeat": {"count": 3, "step": [2, 0, 0]}}]}])");
    const Lantern& gate = *Scenes::FindComponent<Lantern>();
    EXPECT_EQ(gate._seconds, 5);
    EXPECT_EQ(gate._recipe->fuel, Fuel::Oil);
    // Gate's static flag reaches Post, but Flame keeps the false that its template states.
    EXPECT_FALSE(gate._flames[0]->IsActiveSelf() || gate._flames[0]->IsStatic());
    EXPECT_TRUE(gate.Object().FindChild("Post")->IsStatic());
    // Two places times three repeats make six children. The last stands at (1, 0, 9) plus two
    // steps of (2, 0, 0).
    EXPECT_EQ(Scenes::FindObject("Row")->Child(5).Position(), (Vector3{5, 0, 9}));

    gate._onLit.Raise();
    EXPECT_TRUE(gate._flames[0]->IsActiveSelf());
    // The template's 5 plus the bound 2. The call without an argument adds 0, as this raise
    // carries no number.
    EXPECT_EQ(gate._neighbour->_seconds, 7);
    // A number raised with the event goes only to the call that names no argument, and only that once.
    gate._onLit.Raise(3);
    gate._onLit.Raise();
    // From 7, the raise with 3 adds 2 and 3, and the plain one adds 2 again, which makes 14.
    EXPECT_EQ(gate._neighbour->_seconds, 14);
}

TEST_F(ContentTest, AMistakeNamesItsFileObjectAndFieldAndLeavesTheOldScene) {
    WriteContent("templates/Loop.json", R"({"children": [{"template": "templates/Loop"}]})");
    LoadScene(R"([{"name": "Old"}])", "Good");
    // Each case pairs the keys given to Gate with a part of the expected message. The first lacks
    // a closing brace on purpose.
    const std::pair<const char*, const char*> cases[] = {
        {R"("components": {"Lantern": {})", "parse error at line 1"},
        {R"("components": {"Lantren": {}})", "Gate: Lantren: there is no such component type"},
        {R"("components": {"Lantern": {"_secs": 1}})", "/Gate: Lantern: _secs: Lantern has no such field"},
        {R"("components": {"Lantern": {"_seconds": "long"}})", "_seconds: expected float"},
        {R"("components": {"Lantern": {"_flames": ["#none"]}})", "_flames: [0]: no object has the id"},
        {R"("components": {"Lantern": {"_recipe": "data/None"}})", "_recipe: there is no Recipe"},
        {R"("components": {"Lantern": {"_onLit": [{"target": ".", "method": "Fly"}]}})", "has no method \"Fly\""},
        {R"("positon": [0, 0, 0])", "Gate: positon: an object has no such key"},
        {R"("template": "templates/Loop")", "is needed to build itself"},
        {R"("template": "templates/../../secret")", "there is no SceneObject"},
    };
    for (const auto& [keys, message] : cases) {
        // Doubled braces are literal to fmt. Those inside keys need no doubling, because keys
        // arrives as an argument.
        EXPECT_THAT([&] { LoadScene(fmt::format(R"([{{"name": "Gate", {}}}])", keys)); },
                    testing::ThrowsMessage<ContentError>(
                        testing::AllOf(testing::StartsWith("scenes/Test.json: "), testing::HasSubstr(message))));
    }
    // Each load above failed, and none may have taken down the scene that was there before.
    EXPECT_TRUE(Scenes::FindObject("Old"));
}

struct Journal {
    static void Describe(TypeBuilder<Journal>& type) {
        type.Field("_days", &Journal::days)
            .Field("_fuel", &Journal::fuel)
            .Field("_camps", &Journal::camps)
            .Field("_note", &Journal::note);
    }

    int days = 1;
    Fuel fuel = Fuel::Oil;
    std::vector<Vector2> camps;
    std::optional<std::string> note;
};

TEST(RecordJson, KeepsDefaultsForAbsentFieldsAndRefusesWhatDoesNotFit) {
    const auto journal = RecordJson::Read<Journal>(R"({"_fuel": 1, "_camps": [{"x": 0.1}], "_later": true})");
    // Absent fields keep their defaults, y included, and are written out. Journal has no place for
    // unknown fields, so _later is dropped.
    EXPECT_EQ(RecordJson::Write(journal), R"({"_days":1,"_fuel":1,"_camps":[{"x":0.1,"y":0.0}],"_note":null})");

    // Nests 100,000 arrays inside an unknown field: even a value that is skipped must be refused
    // with an error and not exhaust the stack.
    const std::string deep = "{\"_later\":" + std::string(100'000, '[');
    // Both numbers are too large for an int, whose maximum is 2147483647.
    for (const std::string text :
         {"", "null", "[]", R"({"_days": 1e40})", R"({"_days": 3000000000})", R"({"_camps": 3})", deep.c_str()}) {
        EXPECT_THROW(RecordJson::Read<Journal>(text), FormatError) << text.substr(0, 30);
    }
}

}  // namespace
