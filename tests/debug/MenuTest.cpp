/*
 * Tests the debug menu in two layers: pages, which can be built and registered while no manager
 * exists, and the manager, which turns registered pages into a root menu and keeps track of the
 * open ones. Registration is static, so pages wait there until a manager starts. A manager has to
 * live through one frame before it can be shown.
 */
#include "debug/DebugTools.h"
#include "debug/menu/KorviDebugMenuButton.h"
#include "debug/menu/KorviDebugMenuManager.h"
#include "engine/core/Display.h"
#include "engine/core/Errors.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

using Page = KorviDebugMenuManager::Page;

class MenuTest : public EngineTest {
protected:
    void Boot() override { RegisterDebugTypes(); }

    void SetUp() override {
        EngineTest::SetUp();
        Make<EventSystem>();
    }

    // Takes extra JSON members without their outer braces. Doubled braces are literal in fmt, so
    // the innermost {} is where the fields go, and an empty string gives a component with its
    // defaults.
    KorviDebugMenuManager& AddManager(std::string_view fields = "") {
        const std::string json = fmt::format(R"({{"components": {{"KorviDebugMenuManager": {{{}}}}}}})", fields);
        return *Spawn(json).GetComponent<KorviDebugMenuManager>();
    }

    static std::vector<std::string> Labels(const KorviDebugMenu& page) {
        std::vector<std::string> labels;
        for (const auto& button : page.Buttons()) labels.push_back(button->_buttonText);
        return labels;
    }
};

TEST_F(MenuTest, PagesAreBuiltAndRegisteredBeforeAnyManager) {
    const auto ftue = std::make_shared<KorviDebugMenu>("Ftue");
    const auto skip = ftue->AddNewButton("Skip All", [] {});
    // A null page is refused before a button is added, as the labels below show. Each page starts
    // with its own "..." button, so added buttons count from 1.
    EXPECT_THROW(ftue->AddNewButton(Page()), ArgumentError);
    EXPECT_THAT(Labels(*ftue), ElementsAre("...", "Skip All"));
    EXPECT_EQ(ftue->Buttons()[0]->_pButtonId(), "Ftue_Button_0");
    EXPECT_EQ(skip->_pButtonId(), "Ftue_Button_1");
    ftue->_pInfoText("kept");
    ftue->Show(0);
    ftue->Hide();
    EXPECT_EQ(ftue->ShownText(), "kept");
    const auto twin = std::make_shared<KorviDebugMenu>("Ftue");
    // Registering ftue twice counts once, while twin is a page of its own despite the equal title.
    // Unregistering the title removes one page, leaving twin behind the single "Ftue" button.
    for (const Page& page : {ftue, ftue, twin}) KorviDebugMenuManager::RegisterRootDebugMenu(page);
    KorviDebugMenuManager::UnregisterRootDebugMenu("Ftue");
    EXPECT_TRUE(KorviDebugMenuManager::HasRootDebugMenu("Ftue"));

    KorviDebugMenuManager& manager = AddManager();
    manager.OnShow();
    EXPECT_FALSE(manager._pIsShowing());
    Step();
    manager.OnShow();
    ASSERT_TRUE(manager._pIsShowing());
    const Page main = manager.TopPage();
    EXPECT_THAT(Labels(*main), ElementsAre("...", "Ftue", "CORE TECH"));
    EXPECT_EQ(main->FindButtonByNavigateTo(*twin), main->Buttons()[1]);
    // Navigating to a page that is already open goes back to it: main returns to depth 0 instead
    // of being stacked above twin. Depth -1 marks a closed page.
    manager.NavigateTo(twin);
    manager.NavigateTo(main);
    EXPECT_EQ(main->_pDepth(), 0);
    manager.ExitAllMenus();
    EXPECT_FALSE(manager._pIsShowing());
    EXPECT_EQ(main->_pDepth(), -1);

    AddManager();
    EXPECT_TRUE(_log.TakeError("[KorviDebugMenuManager] Singleton instance already exists"));
    EXPECT_EQ(KorviDebugMenuManager::_pInstance(), &manager);
}

TEST_F(MenuTest, AnEmptyGridStillHoldsOneCell) {
    Display::SetSize(1000, 768);
    KorviDebugMenuManager& manager =
        AddManager(R"("_buttonColoumns": 0, "_buttonRows": -3, "_buttonArea": [0, 0, 1, 1])");
    Step();
    manager.OnShow();
    // Zero columns and minus three rows count as one each, so a cell fills the 1000 by 768 screen.
    // The button is 10 smaller both ways, 990 by 758, and index 1 starts a whole cell further, at
    // y 768.
    const Rect second = manager.GetButtonPosition(1, nullptr);
    EXPECT_EQ(second, (Rect{5, 768, 990, 758}));
    Step(2);
    EXPECT_TRUE(manager._pIsShowing());
}

}  // namespace
