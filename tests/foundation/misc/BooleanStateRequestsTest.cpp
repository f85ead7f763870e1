#include "foundation/misc/BooleanStateRequests.h"

#include "support/EngineTest.h"

namespace {

using Field = BooleanStateRequests::ERequestField;

class BooleanStateRequestsTest : public EngineTest {
protected:
    void Arbitrate(Field idFields = Field::SOURCE) {
        const auto apply = [this](bool value) { _applied.push_back(_state = value); };
        _requests.emplace(
            apply, [this] { return _state; }, false, idFields);
    }

    bool _state = false;
    std::vector<bool> _applied;
    std::optional<BooleanStateRequests> _requests;
    BooleanStateRequests::Context _a{"A"};
    BooleanStateRequests::Context _b;
};

TEST_F(BooleanStateRequestsTest, AppliesOnlyChanges) {
    _state = true;
    Arbitrate();
    for (const bool wantRequest : {true, false}) {
        _requests->RequestState(wantRequest, &_a);
        _requests->RequestState(wantRequest, &_b);
    }
    EXPECT_EQ(_applied, (std::vector{false, true, false}));
}

TEST_F(BooleanStateRequestsTest, PriorityWinsAndATieFallsBackOnTheDefault) {
    Arbitrate();
    _requests->RequestState(true, &_a, 0, true);
    _requests->RequestState(true, &_b, 0, false);
    EXPECT_FALSE(_state);
    _requests->SetDefaultState(true);
    EXPECT_TRUE(_state);
    _requests->RequestState(true, &_b, 1, false);
    EXPECT_FALSE(_state);
}

TEST_F(BooleanStateRequestsTest, TheIdFieldsSayWhichRequestIsMeant) {
    Arbitrate(Field::SOURCE | Field::PRIORITY);
    _requests->RequestState(true, &_a, 1);
    _requests->RequestState(true, &_a, 2);
    _requests->RequestState(false, &_a, 2);
    EXPECT_TRUE(_state);

    Arbitrate(Field::NULL_);
    _requests->RequestState(true, nullptr);
    EXPECT_TRUE(_log.TakeError("[BooleanStateRequests] Can not add request with null source!"));
    _requests->RequestState(true, &_a);
    _requests->RequestState(false, nullptr);
    EXPECT_TRUE(_log.Take(LogKind::Warning, "Removing request with null source!"));
    EXPECT_FALSE(_state);
}

TEST_F(BooleanStateRequestsTest, ADestroyedSourceLosesItsRequest) {
    Arbitrate();
    const Ref source = &SceneObject::Create("Popup");
    _requests->RequestState(true, source, 5, false);
    DestroyNow(source);
    _requests->RequestState(true, &_a);
    EXPECT_TRUE(_state);
}

TEST_F(BooleanStateRequestsTest, AWalkSurvivesWithdrawals) {
    Arbitrate();
    _requests->RequestState(true, &_a);
    _requests->RequestState(true, &_b);
    int visits = 0;
    _requests->ForEachStateRequest([&](const BooleanStateRequests::Source& source, int, bool) {
        _requests->RequestState(false, source);
        _requests->RequestState(false, &_b);
        ++visits;
    });
    EXPECT_EQ(visits, 1);
    EXPECT_FALSE(_state);
}

TEST_F(BooleanStateRequestsTest, TheDebugPageListsResetsAndOutlivesTheRequests) {
    Arbitrate();
    _requests->RequestState(true, &_a, 2);
    _requests->RequestState(true, &_b, -1, false);
    const DebugPageDescription page = _requests->CreateDebugMenu("Blocks");
    EXPECT_EQ(page.infoText(), "Current State: True\nDesired State: True\nRequests:\nA: True (2)\nAnon: False (-1)\n");
    page.buttons.at(0).onPress();
    EXPECT_FALSE(_state);
    _requests.reset();
    EXPECT_EQ(page.infoText(), "");
}

}  // namespace
