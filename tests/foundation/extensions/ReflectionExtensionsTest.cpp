/*
 * Checks reading, writing, resizing and cloning of described members, by name and by path. A
 * ValueView refers to the fixture's _kit, so writes through Root show up in its plain fields. Kit
 * and Pack are shaped to cover the awkward cases: a name used twice, a null pointer, an absent
 * list, a fixed array and a property that hands out copies. Failures come in three kinds, an empty
 * result, a logged error or an exception, and the tests fix which applies where.
 */
#include "foundation/extensions/ReflectionExtensions.h"

#include "engine/core/Errors.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/extensions/SerializedStateExtensions.h"
#include "foundation/text/DataPathExtensions.h"
#include "support/EngineTest.h"

namespace {

using namespace Extensions;
using Ints = std::vector<int>;
using Path = KorviEngine::DataPath;
namespace Paths = KorviEngine::DataPathExtensions;

struct Pack {
    static void Describe(TypeBuilder<Pack>& type) {
        // The member wear is declared as state and not as a field, which is why a clone leaves it
        // at 0.
        type.Field("weight", &Pack::weight).Field("ids", &Pack::ids).State("wear", &Pack::wear);
    }

    int weight = 0;
    Ints ids;
    int wear = 0;
};

struct Kit : Pack {
    static void Describe(TypeBuilder<Kit>& type) {
        type.Base<Pack>()
            .Field("weight", &Kit::ownWeight)
            .Field("pair", &Kit::pair)
            .Field("spare", &Kit::spare)
            .Field("extras", &Kit::extras)
            .Field("owner", &Kit::owner)
            .Property(
                "pouch", [](Kit& kit) { return kit.pouch; }, [](Kit& kit, const Pack& pack) { kit.pouch = pack; });
    }

    int ownWeight = 0;
    std::array<int, 2> pair{};
    std::shared_ptr<Pack> spare;
    std::optional<Ints> extras;
    Ref<SceneObject> owner;
    Pack pouch;
};

class ReflectionTest : public EngineTest {
protected:
    template <class T>
    void Set(std::string_view name, T value) {
        SetFieldOrProperty(Root(), name, ValueView::Of(value));
    }
    ValueView Root() { return ValueView::Of(_kit); }

    Kit _kit;
};

TEST_F(ReflectionTest, TheBaseMostMemberWins) {
    Set("weight", 4);
    EXPECT_EQ(std::pair(_kit.weight, _kit.ownWeight), std::pair(4, 0));
    // Fields of the base come first in the list, in line with the look-up by name.
    EXPECT_EQ(GetFieldInfo(TypeOf<Kit>(), "weight"), GetSerializedFields(TypeOf<Kit>()).front());
    EXPECT_TRUE(HasFieldOrProperty(Root(), "pouch", &TypeOf<Pack>()));
    EXPECT_FALSE(HasFieldOrProperty(Root(), "weight", &TypeOf<float>()));
    EXPECT_FALSE(GetFieldOrProperty(Root(), "missing"));
    EXPECT_TRUE(_log.TakeError("Property \"missing\" not found on "));
    EXPECT_THROW(Set("weight", std::string("heavy")), ArgumentError);
    EXPECT_TRUE(Is(TypeOf<Kit>(), TypeOf<Pack>()));
    // The relation is strict: a type does not count as derived from itself.
    EXPECT_FALSE(Is(TypeOf<Kit>(), TypeOf<Kit>()));
}

TEST_F(ReflectionTest, ArraysAndListsAdaptToTheirMember) {
    Set("ids", std::array{1, 2});
    // Source and target are the same vector here, and its contents must survive the assignment.
    SetFieldOrProperty(Root(), "ids", ValueView::Of(_kit.ids));
    Set("pair", _kit.ids);
    EXPECT_EQ(_kit.ids, (Ints{1, 2}));
    EXPECT_EQ(_kit.pair, (std::array{1, 2}));
    // The vector is resized in place: the view returned points at the same object, and the new
    // element is 0.
    EXPECT_EQ(SetArrayOrListSize(ValueView::Of(_kit.ids), 3).As<Ints>(), &_kit.ids);
    EXPECT_EQ(_kit.ids, (Ints{1, 2, 0}));

    Set("weight", Ints{1});
    EXPECT_TRUE(_log.TakeError("Member is not array/list!, Field=weight, Target="));
    Set("extras", Ints{1});
    EXPECT_TRUE(_log.TakeError("Member list is null!"));
    Set("pair", Ints{1});
    EXPECT_TRUE(_log.TakeError("Member array has another length!"));
}

TEST_F(ReflectionTest, ClonesAreDeepToTheirDepthAndShareEngineObjects) {
    _kit.weight = _kit.wear = 5;
    _kit.ownWeight = 6;
    _kit.spare = std::make_shared<Pack>(Pack{7, {8}});
    _kit.owner = &SceneObject::Create("Owner");
    const auto clone = [this](int depth) { return *CloneSerializedValue(Root(), depth).As<Kit>(); };

    // Depth sets how far down values are copied. At 2 the inherited weight is still a default, at
    // 3 Kit's own weight arrives but the inside of spare does not, and 9 reaches the ids within
    // spare.
    EXPECT_EQ(clone(2).weight, 0);
    EXPECT_EQ(clone(3).ownWeight, 6);
    EXPECT_EQ(clone(3).spare->weight, 0);
    const Kit deep = clone(9);
    EXPECT_NE(deep.spare, _kit.spare);
    EXPECT_EQ(deep.spare->ids, Ints{8});
    // The scene object is shared and not cloned, unlike the Pack behind spare.
    EXPECT_EQ(deep.owner.Get(), _kit.owner.Get());
    EXPECT_EQ(deep.wear, 0);
    EXPECT_THROW(clone(-1), ArgumentError);

    Kit other;
    // The source is only a Pack, so the fields it has in common with Kit are filled.
    EXPECT_TRUE(CopySerializedFields(ValueView::Of(other), ValueView::Of(_kit.spare), 3));
    EXPECT_EQ(std::pair(other.weight, other.ids), std::pair(7, Ints{8}));
}

TEST_F(ReflectionTest, PathsReadWhatTheyCanReach) {
    _kit.ids = {4, 5};
    EXPECT_EQ(Paths::GetValue(Path("ids[1]"), Root()).Number(), 5);
    // Indexing a number, naming an unknown member and passing through a null pointer each give an
    // empty view, whereas an index past the end of a list throws.
    for (const char* text : {"weight[0]", "missing.x", "spare.weight"})
        EXPECT_FALSE(Paths::GetValue(Path(text), Root())) << text;
    EXPECT_THROW(Paths::GetValue(Path("ids[2]"), Root()), IndexError);
    // Types are followed by declaration, so the null spare is no obstacle.
    EXPECT_EQ(Paths::GetType(Path("spare.ids[0]"), TypeOf<Kit>()), &TypeOf<int>());
    EXPECT_EQ(Paths::GetType(Path("weight[0]"), TypeOf<Kit>()), nullptr);
}

TEST_F(ReflectionTest, PathsWriteThroughProperties) {
    const int value = 9;
    _kit.pouch.ids = {1};
    // For the first path, the element is changed in a copy of pouch, which has to go back through
    // the setter or the 9 is lost. The last two can't be reached, and the null spare is not filled
    // in to make way.
    for (const char* text : {"pouch.ids[0]", "pair[1]", "spare.weight", "pouch.missing"}) {
        Paths::SetValue(Path(text), Root(), ValueView::Of(value));
    }
    EXPECT_EQ(_kit.pouch.ids, Ints{9});
    EXPECT_EQ(_kit.pair[1], 9);
    EXPECT_EQ(_kit.spare, nullptr);
    EXPECT_THROW(Paths::SetValue(Path(), Root(), {}), IndexError);
}

}  // namespace
