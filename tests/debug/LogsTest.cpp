/*
 * Covers the log tools from storage to screen: the bounded line store, the text ring, the log
 * file, the call-site hash and the warning popup. The first tests drive one class directly. The
 * popup tests go through the controller, which hashes messages outside the frame loop, so they
 * must wait for it before reading what is shown.
 */
#include <thread>

#include "debug/DebugTools.h"
#include "debug/logs/DebugLogPopup.h"
#include "debug/logs/DebugLogSerializer.h"
#include "debug/logs/GetHashCodeJob.h"
#include "debug/logs/LogBuffer.h"
#include "debug/logs/LogData.h"
#include "engine/content/Content.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "support/EngineTest.h"
#include "support/Touches.h"

using namespace KorviEngine::DebugTools;
using testing::ElementsAre;
using testing::EndsWith;

namespace {

class LogsTest : public EngineTest {
protected:
    void Boot() override { RegisterDebugTypes(); }
};

// The store holds 2 lines and shortens its part message to 3 characters. A filtered line is
// neither stored nor pushes another out, and Reset announces the lines it removes just as overflow
// does.
TEST_F(LogsTest, AFullStoreDropsItsOldestLine) {
    LogData store(2, 3);
    std::vector<std::string> removed;
    store._pOnLineRemoved.Subscribe([&](const auto& line) { removed.push_back(line._pFullMessage()); });
    store._pLineFilter([](auto, auto, LogKind kind) { return kind != LogKind::Warning; });
    for (const char* text : {"one", "two", "äöüß"}) store.OnLog(text, "", LogKind::Info);
    store.OnLog("rejected", "", LogKind::Warning);
    // These letters take two bytes each in UTF-8, so cutting by bytes would leave one and a half
    // of them.
    EXPECT_EQ(store._pLastLine()->_pPartMessage(), "äöü");
    EXPECT_EQ((*store.begin())->_pFullMessage(), "two");
    store.Reset();
    EXPECT_THAT(removed, ElementsAre("one", "two", "äöüß"));
    EXPECT_EQ(store._pLastLine(), nullptr);
}

// Old entries leave the ring whole: "first" disappears completely and is not cut short when the
// last message needs its room.
TEST_F(LogsTest, TheRingKeepsTheNewestWholeEntries) {
    LogBuffer ring(LogBuffer::EBufferSize::TEST);
    ring.Log("first");
    ring.Log("other");
    ring.LogWarning("third");
    ring.LogError("wraps round");
    EXPECT_EQ(ring.ToString(), "other\nWARN: third\nERROR: wraps round\n");

    // 28 characters is the longest message this size accepts. One more is refused with an error,
    // and the entry before it survives to be dumped. Dumping empties the ring.
    const std::string longest(28, 'M');
    ring.Log(longest);
    ring.Log(longest + "!");
    EXPECT_TRUE(_log.TakeError("[LogBuffer] message too long"));
    ring.DumpToEngineLog("> ");
    EXPECT_TRUE(_log.Take(LogKind::Info, "> " + longest));
    EXPECT_EQ(ring.ToString(), "");

    LogBuffer stamped(LogBuffer::EBufferSize::_1K, true);
    stamped.Log("late");
    EXPECT_THAT(stamped.ToString(), testing::MatchesRegex("@[-0-9.E]+: late\n"));
}

TEST_F(LogsTest, TheFileHoldsEachMessageWithItsCallSite) {
    Make<DebugLogSerializer>();
    Log::Info("hello");
    Step();
    const auto file = DataPath() / "GameLog.txt";
    // The pattern names this source file, so the message has to be logged from here and not from a
    // shared helper.
    EXPECT_THAT(Content::ReadFile(file), testing::MatchesRegex("hello\r\n[^\n]*LogsTest.cpp:[0-9]+\\)\r\n\r\n"));
    // No frame is stepped between the exception and the read: an exception has to reach the disk
    // at once.
    Log::Exception(std::runtime_error("broken"));
    EXPECT_TRUE(_log.TakeError("broken"));
    EXPECT_THAT(Content::ReadFile(file), EndsWith("Exception detected! Flushing log file!\r\n\r\n"));
    StopEngine();
    EXPECT_THAT(Content::ReadFile(file), EndsWith("file!\r\n\r\nExternal Message Handler destroyed [OnQuit]\r\n\r\n"));
}

TEST_F(LogsTest, AFullDiskIsReportedOnceForEachWrite) {
    std::filesystem::create_directories(DataPath());
    // Writes to the Linux device /dev/full fail for lack of space. The link must be in place
    // before the serializer opens its file.
    std::filesystem::create_symlink("/dev/full", DataPath() / "GameLog.txt");
    auto& serializer = Make<DebugLogSerializer>();
    Log::Info("hello");
    Step(10);
    EXPECT_EQ(_log.Errors().size(), 1u);
    DestroyNow(&serializer);
    EXPECT_TRUE(_log.TakeError("Could not write"));
}

TEST_F(LogsTest, TheHashWrapsAndKeepsItsSign) {
    EXPECT_EQ(GetHashCodeJob("")(), -1494218850);
    EXPECT_EQ(GetHashCodeJob("abc")(), -34757373);
    // A character outside ASCII is hashed as a single question mark, although it takes two bytes
    // here.
    EXPECT_EQ(GetHashCodeJob("aäc")(), GetHashCodeJob("a?c")());
}

class LogPopupTest : public LogsTest {
protected:
    void SetUp() override {
        LogsTest::SetUp();
        Make<EventSystem>();
        StartDebugTools();
    }

    // Passes each name as both message and call site, so equal names count as the same warning.
    // Then steps frames until hashing is done, and at least one even for an empty list, which
    // makes Report({}) a plain wait.
    void Report(std::initializer_list<const char*> sites) {
        for (const char* site : sites) DebugLogPopupController::OnLogMessageReceived(site, site, LogKind::Warning);
        for (Step(); DebugLogPopupController::IsHashing(); Step()) std::this_thread::yield();
    }

    static SceneObject& Part(const char* name) { return *DebugLogPopup::_pInstance()->Object().FindDescendant(name); }

    // Joins the message and its count, so "a3" means message a seen three times. An empty string
    // means that no popup is showing.
    static std::string Shown() {
        if (!DebugLogPopup::_pInstance()->_pIsShowing()) return "";
        return Part("Condition").GetComponent<Label>()->GetText() + Part("Count").GetComponent<Label>()->GetText();
    }
};

TEST_F(LogPopupTest, CountsRepeatsQueuesOthersAndSilences) {
    Touches hand;
    // The fourth a comes after the b's and is not in the count of 3. Silencing a removes that one
    // too, which is why Ok on b leads to c and not back to a.
    Report({"a", "a", "a", "b", "b", "a", "c", "d"});
    EXPECT_EQ(Shown(), "a3");
    EXPECT_TRUE(Part("Warning").IsActiveSelf());
    EXPECT_FALSE(Part("Error").IsActiveSelf());
    hand.Tap(Part("Copy"));
    EXPECT_EQ(Part("CopyText").GetComponent<InputField>()->GetText(), "a\n\na");
    hand.Tap(Part("CloseCopy"));
    hand.Tap(Part("Silence"));
    EXPECT_EQ(Shown(), "b2");
    hand.Tap(Part("Ok"));
    EXPECT_EQ(Shown(), "c1");
    // Also discards the d still waiting in the queue, and later reports such as e stay hidden.
    hand.Tap(Part("SilenceAll"));
    Report({"e"});
    EXPECT_EQ(Shown(), "");
}

TEST_F(LogPopupTest, DropsWhatThePoolCannotHoldAndOutlivesItsView) {
    // The loop logs from one place, so the 17 warnings are repeats of each other. The pool has
    // room for 16 and the last is dropped.
    for (int i = 0; i < 17; ++i) Log::Warning("again");
    Report({});
    EXPECT_EQ(Shown(), "again16");
    DebugLogPopup::_pInstance()->OnOkButtonPressed();
    Report({"a"});
    // Reports that arrive while the view is gone must do no harm and must not turn up later: after
    // InitPopup only c is shown.
    DestroyNow(&DebugLogPopup::_pInstance()->Object());
    Step();
    Report({"a", "b"});
    DebugLogPopupController::InitPopup();
    Report({"c"});
    EXPECT_EQ(Shown(), "c1");
}

}  // namespace
