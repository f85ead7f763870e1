/*
 * Checks the list, array and text helpers where they are easiest to break: aliased arguments, a
 * list that grows during a walk, ranges past the end and an absent array. Random helpers are
 * sampled through Outcomes, which gathers repeated draws into a set, so a test compares what can
 * be drawn. Errors that are logged instead of thrown are picked up by their text from the
 * fixture's _log.
 */
#include "foundation/extensions/CollectionExtensions.h"

#include <set>

#include "foundation/extensions/ListExtensions.h"
#include "foundation/extensions/ReadOnlyListWrapper.h"
#include "foundation/extensions/TextExtensions.h"
#include "foundation/math/Easing.h"
#include "support/EngineTest.h"

namespace {

using namespace CollectionExtensions;
using Ints = std::vector<int>;
using CollectionExtensionsTest = EngineTest;

// Two hundred draws make a missed outcome very unlikely: with six equally likely results, the
// chance of not seeing all of them is about 1e-15.
template <class Draw>
auto Outcomes(Draw draw) {
    std::set<decltype(draw())> outcomes;
    for (int i = 0; i < 200; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST_F(CollectionExtensionsTest, CountsChangeOneElementAtATime) {
    Ints list{1};
    std::string calls;
    const auto note = [&](const char* name) {
        // The size is read when the callback runs, which tells the hooks apart: preAdd1/1 still
        // sees one element, added1/2 already sees two.
        return [&, name](int index) { calls += fmt::format("{}{}/{} ", name, index, list.size()); };
    };
    for (const int count : {2, 0})
        SetCount(&list, count, 9, note("preAdd"), note("added"), note("preRemove"), note("removed"));
    EXPECT_EQ(calls, "preAdd1/1 added1/2 preRemove1/2 removed1/1 preRemove0/1 removed0/0 ");
    EXPECT_THROW(SetCount(&list, -1), ArgumentError);
    EXPECT_THROW(SetCountAtLeast<Ints>(nullptr, 1), NullReferenceError);
}

TEST_F(CollectionExtensionsTest, RandomPicksReachEveryAllowedElement) {
    const Ints list{1, 2, 3};
    EXPECT_EQ(Outcomes([&] { return GetRandom(list, 2); }), (std::set{1, 3}));
    EXPECT_EQ(Outcomes([&] { return GetRandom(list, [](int n) { return n > 1; }); }), (std::set{2, 3}));
    EXPECT_EQ(Outcomes(Extensions::GetRandom<Easing::FadeType>).size(), 4u);
    EXPECT_EQ(GetRandom(Ints{5}, 5), 0);

    Ints one{7};
    // The flag takes the picked element out of the list, so the second draw finds it empty and
    // gives 0.
    EXPECT_EQ(GetRandom(one, true), 7);
    EXPECT_EQ(GetRandom(one, true), 0);

    const auto shuffled = [order = list]() {
        Ints copy = order;
        Extensions::Shuffle(copy);
        return copy;
    };
    EXPECT_EQ(Outcomes(shuffled).size(), 6u);
}

TEST_F(CollectionExtensionsTest, AListMayBeItsOwnArgumentOrGrowDuringAWalk) {
    Ints list{1, 2};
    Extensions::Add(list, list);
    CloneTo(list, &list);
    // The walk also visits what it appends: 2 adds 3, that 3 adds 4, and 4 asks for another 4,
    // which is already there. The cap in min is what ends it.
    ForEach(list, [&list](int n) { Extensions::AddExclusive(list, std::min(n + 1, 4)); });
    EXPECT_EQ(list, (Ints{1, 2, 1, 2, 3, 4}));
    // One match goes for each listed value, so the later 2 stays; 9 matches nothing and is
    // ignored.
    Remove(list, Ints{2, 9});
    EXPECT_EQ(Push(list, 5), (Ints{1, 1, 2, 3, 4, 5}));
    Remove(list, list);
    EXPECT_EQ(Last(list), 0);
}

TEST_F(CollectionExtensionsTest, CopiesStopAtEitherEnd) {
    const Ints source{1, 2, 3};
    std::array<int, 3> target{};
    SafeCopyTo(&source, 0, &target, 1, 9);
    SafeCopyTo(&source, 5, &target, 0, 9);
    EXPECT_EQ(target, (std::array{0, 1, 2}));

    std::optional<Ints> array;
    SetLength(array, 2, 0, false);
    EXPECT_TRUE(_log.TakeError("array is null"));
    array = ToArray(&source, [](int n) { return -n; });
    // Shrinking drops the -3 for good: growing back to three below fills the slot with 0.
    SetLength(array, 2);
    EXPECT_EQ(Extensions::SetLength(*array, 3), (Ints{-1, -2, 0}));
}

TEST_F(CollectionExtensionsTest, AReadOnlyWrapperShowsChangesAndMakesNone) {
    Ints list{1};
    KorviEngine::ReadOnlyListWrapper<int> wrapper([&list] { return &list; });
    list.push_back(2);
    EXPECT_EQ(KorviEngine::ReadOnlyListExtensions::FindAll(wrapper), list);
    EXPECT_EQ(Extensions::StringJoin(wrapper, ", "), "1, 2");
    EXPECT_THROW(wrapper.Add(3), NotSupportedError);
    EXPECT_THROW(wrapper[2], IndexError);
}

TEST(TextExtensions, SearchesOnlyInsideTheText) {
    EXPECT_EQ(Extensions::SafeIndexOf("abc", "", 1), 1);
    EXPECT_EQ(Extensions::SafeIndexOf("abc", "", 3), -1);
    EXPECT_FALSE(Extensions::SafeContains("abc", "a", -1));
    EXPECT_EQ(Extensions::PrintFormatXML("a<b>c"), "a&lt;b&gt;c");
}

}  // namespace
