// The top bar dressed for the seasonal event of the day, the event forced from the staff list across a
// restart of the app, and the staff list's rating prompt, through the whole app against the fake server.
#include <gtest/gtest.h>

#include "RoomsFixture.h"
#include "extension/ExtensionManager.h"
#include "game/GameFactory.h"
#include "graphics/account/LoginScreen.h"
#include "graphics/component/ComboBox.h"
#include "graphics/component/RatingOverlay.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/EnvPassDialog.h"
#include "graphics/screen/LobbyMusic.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/table/ChatVocabulary.h"
#include "support/FakeRemoteConfig.h"
#include "utils/Register.h"

namespace zt::test {

namespace {

class SeasonalTopBarTest : public RoomsTest {
  protected:
    void SetUp() override {
        Register::getInstance().setValue("guided_tutorial", true);
        answerRooms({pf::Value("TREINO"), pf::Value("GALERA")});
    }
    void TearDown() override { Entry::quit = nullptr; }
    /// The wall clock at noon, local time, of the day (month 1 to 12).
    void on(int year, int month, int day) {
        ml.clock->setWallStart(SeasonalEvent::localMidnight(year, month, day) + 12 * 3600000LL -
                               ml.loop.now());
    }
    TopMenu& bar() const { return *lobby()->topBar; }
    std::string look() const { return bar().top->currentFrameLabel(); }
    std::string logoFrame() const { return bar().top->getChild<pf::MovieClip>("logo")->currentFrameLabel(); }
    static pf::MovieClipPtr entry(const ComboBox& box, const std::string& label) {
        for (const auto& row : box.itens)
            if (textOf(row, "item") == label) return row;
        return nullptr;
    }
    /// What the app's end leaves and a new process starts from: the store on disk, nothing in memory.
    void restartTheApp() {
        stopApp();
        ScreenHooks::reset();
        GameChoiceScreen::resetSharedState();
        RoomChoiceScreen::resetSharedState();
        Register::resetInstance();
        Entry::commandLineServer = std::make_pair(std::string("127.0.0.1"), server.port());
        ASSERT_TRUE(startSignedIn());
    }
    /// The staff list through six presses on the logo and the staff password.
    void openStaffList() {
        for (int i = 0; i < 6; ++i) {
            pf::MouseEvent down(pf::MouseEvent::MOUSE_DOWN);
            bar().top->getChildByName("logo")->dispatchEvent(down);
        }
        auto* stage = Screen::getStage();
        std::shared_ptr<pf::DisplayObjectContainer> dialog;
        for (int i = 0; stage && i < stage->numChildren(); ++i)
            if (auto d = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(stage->getChildAt(i)))
                if (textOf(d, "title") == "Staff only") dialog = d;
        ASSERT_TRUE(dialog);
        child<pf::TextField>(dialog, "inputText")->setText(EnvPassDialog::staffPassword());
        tap(child(dialog, "ok"));
        ASSERT_TRUE(bar().cb);
    }
};

TEST_F(SeasonalTopBarTest, InsideTheWorldCupTheBarWearsItsLookAndLogoVipOrNotOutsideTheBrands) {
    struct Case {
        int month, day;
        bool vip;
        const char *look, *logo;
    };
    on(2026, 6, 1);
    ASSERT_TRUE(startSignedIn());
    for (const Case& c :
         {Case{6, 1, false, "worldcup", "worldcup"}, Case{6, 1, true, "worldcupVip", "worldcup"},
          Case{7, 30, true, "worldcupVip", "worldcup"}, Case{8, 1, true, "vexaVip", "vexa"},
          Case{8, 1, false, "vexaNoVip", "vexa"}, Case{5, 31, false, "vexaNoVip", "vexa"}}) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.day) + (c.vip ? " vip" : ""));
        on(2026, c.month, c.day);
        DIVUUser::getInstance()->setPassportUser(c.vip);
        bar().checkifIsLogedin();
        EXPECT_EQ(look(), c.look);
        EXPECT_EQ(logoFrame(), c.logo);
        // Each look has its own band; the logo's event frame carries its touch on the emblem.
        EXPECT_TRUE(bar().top->getChildByName("logo")->visible());
        EXPECT_EQ(bar().top->getChild<pf::MovieClip>("logo")->getChildByName("seasonalTouch") != nullptr,
                  std::string(c.logo) != "vexa");
    }
    // An event the bar has no art for (the lobby music's "festaJunina", a stored name of an older
    // version) keeps the brand's look and logo.
    for (const char* unknown : {"festaJunina", "../EVENT"}) {
        Entry::FORCE_EVENT = unknown;
        DIVUUser::getInstance()->setPassportUser(true);
        bar().checkifIsLogedin();
        EXPECT_EQ(look(), "vexaVip") << unknown;
        EXPECT_EQ(logoFrame(), "vexa") << unknown;
    }
    Entry::FORCE_EVENT.reset();
}

TEST_F(SeasonalTopBarTest, AVisitorSeesTheEventsLookButNeverAVipOne) {
    on(2026, 6, 15);
    // Nobody signed in: a visitor's first start reaches the game choice without an account.
    Register::getInstance().setValue("nonGuestAlreadyUsed", true);
    start();
    ASSERT_TRUE(runUntil([&] { return lobbyShown() && lobby()->topBar; }, 40000));
    ASSERT_FALSE(DIVUUser::isLogged());
    bar().hasPassport = true;
    bar().checkifIsLogedin();
    EXPECT_EQ(look(), "worldcup");
    EXPECT_EQ(logoFrame(), "worldcup");
}

TEST_F(SeasonalTopBarTest, AnEventForcedFromTheStaffListDressesTheNextStartAndNoEventBringsTheCalendarBack) {
    on(2026, 2, 1);
    ASSERT_TRUE(startSignedIn());
    EXPECT_EQ(look(), "vexaNoVip");
    int quits = 0;
    Entry::quit = [&] { ++quits; };
    openStaffList();
    tap(entry(*bar().cb, "EVENTO"));
    ASSERT_TRUE(bar().subList);
    auto keep = lobby()->topBar;
    tap(entry(*keep->subList, "7 - christmas"));
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(Register::getInstance().getString("EVENT"), "christmas");

    restartTheApp();
    EXPECT_EQ(Entry::FORCE_EVENT, std::optional<std::string>("christmas"));
    EXPECT_EQ(look(), "christmas");
    EXPECT_EQ(logoFrame(), "christmas");
    // The lobby's music follows the same event.
    EXPECT_EQ(LobbyMusic::musicOf(ScreenHooks::hooks().seasonalEvent()), "ChristmasMusic");
    // The forced event's items are on sale even with the World Cup's switch on before its start.
    auto remote = FakeRemoteConfig::start({{"WORLDCUP_2026_ITEM_ENABLED", "true"}});
    EXPECT_TRUE(SeasonalEvent::isItemEnabledByEvent("christmas"));
    EXPECT_FALSE(SeasonalEvent::isItemEnabledByEvent("worldcup"));
    EXPECT_EQ(ChatVocabulary::getReactionList().size(), 35u);
    RemoteConfigFirebase::reset();

    // "sem evento" clears the key: the calendar decides again, here inside the World Cup.
    Entry::quit = [&] { ++quits; };
    openStaffList();
    tap(entry(*bar().cb, "EVENTO"));
    keep = lobby()->topBar;
    tap(entry(*keep->subList, "1 - sem evento"));
    EXPECT_EQ(quits, 2);
    EXPECT_FALSE(Register::getInstance().hasKey("EVENT"));
    on(2026, 6, 20);
    restartTheApp();
    EXPECT_FALSE(Entry::FORCE_EVENT);
    EXPECT_EQ(look(), "worldcup");
}

TEST_F(SeasonalTopBarTest, TheStaffListsReviewOpensTheRatingPromptOverTheStageAndStaysOpenUnderIt) {
    ASSERT_TRUE(startSignedIn());
    openStaffList();
    auto list = bar().cb;
    tap(entry(*list, "REVIEW"));
    auto* stage = Screen::getStage();
    ASSERT_TRUE(stage);
    // On top of the stage, under the floating video button only, which stands over everything.
    int topIndex = stage->numChildren() - 1;
    while (topIndex > 0 && stage->getChildAt(topIndex)->name() == "wbtn") --topIndex;
    auto prompt = std::dynamic_pointer_cast<RatingOverlay>(stage->getChildAt(topIndex));
    ASSERT_TRUE(prompt);
    EXPECT_EQ(bar().cb, list);
    EXPECT_EQ(list->parent(), stage);
    EXPECT_LT(stage->getChildIndex(list.get()), stage->getChildIndex(prompt.get()));
    // The prompt works from there: two stars open its feedback form, over the list still open.
    prompt->onStarClicked(2);
    runUntil([] { return false; }, 1000);
    EXPECT_EQ(prompt->chosenStars(), 2);
    EXPECT_TRUE(list->stage());
}

}  // namespace

}  // namespace zt::test
