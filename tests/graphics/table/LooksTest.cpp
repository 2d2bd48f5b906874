/*
 * Opens tables at chosen stage sizes, users and stored settings, then reads back what they show:
 * felt frame labels, layout positions, alphas, scales and console lines. The inputs travel through
 * process-wide state (Register, RemoteConfigFirebase, Entry, GameMenuSeams, ResourceBundle), so
 * the fixture's destructor resets part of it between tests. A stored look is written before the
 * open() or setTableType() call whose felt is then checked, and timed effects move on through
 * advance().
 */
#include <map>

#include "TableFixture.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuSeams.h"
#include "platform/tween/Tween.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

using namespace zt;
using zt::test::signIn;
using zt::test::TableTest;

namespace {

/// A Buraco-family table whose clip also has the new table's felt `table_new`.
class NewFeltTable : public test::StandInTable {
  public:
    using StandInTable::StandInTable;
    pf::MovieClipPtr getGameScreen() override {
        auto clip = StandInTable::getGameScreen();
        auto felt = TableClips::felt(isLandscape());
        felt->setName("table_new");
        clip->addChildAt(felt, 0);
        return clip;
    }
};

class LooksTest : public TableTest {
  protected:
    // Runs even when a failed ASSERT ends the test body early, so a forced environment, a hook or
    // a list of portrait games does not reach the next test. Entry::apiLevel is not reset here;
    // the test that changes it puts it back itself.
    ~LooksTest() override {
        RemoteConfigFirebase::reset();
        Entry::FORCE_ENV.reset();
        GameMenuSeams::reset();
        ResourceBundle::portraitGames.clear();
    }
    // Gives an empty string when no such clip is found, so a missing felt fails as a label
    // mismatch instead of through a null pointer.
    std::string feltFrame(const GameScreen& t, const std::string& part = "table") {
        auto felt = t.getObjAs<pf::MovieClip>(part);
        return felt ? felt->currentFrameLabel() : "";
    }
    void store(const std::string& key, const std::string& value) {
        Register::getInstance().setValue(key, value);
    }
    void remote(std::map<std::string, std::string> values) {
        // Only the test's own values: the call sites' defaults answer the rest.
        auto s = std::make_shared<test::FakeRemoteConfig>(false);
        s->values = std::move(values);
        RemoteConfigFirebase::start(s);
    }
};

TEST_F(LooksTest, TheFeltFollowsTheStoredChoiceTheStakeLevelOrGreen) {
    useSize(640, 1137, false);
    auto tranca = open("TRANCA", "GALERA");
    EXPECT_EQ(feltFrame(*tranca), "green_portrait");
    useSize(1137, 640, true);
    auto truco = open("TRUCO", "RANKEADAPRO");
    truco->setTableType("RANKEADAPRO_5");
    EXPECT_EQ(feltFrame(*truco), "red_landscape");
    EXPECT_EQ(truco->looks().tableTypeRankeada, "RANKEADAPRO_5");
    // A chooser pick is the table type now; the stake level stays known.
    signIn();
    // After signIn() the keys are prefix, game type and then `ana`; the test further down that
    // does not sign in uses the bare `tableType_TRUCO`. The colour is stored as BLUE while the
    // frame is `blue_new`, so the case of the stored colour must not matter.
    store("tableColor_TRUCOana", "BLUE");
    store("tableType_TRUCOana", "cassino");
    truco->setTableType("cassino_blue");
    EXPECT_EQ(truco->looks().tableTypeRankeada, "cassino_blue");
    EXPECT_EQ(truco->looks().originalTableTypeRankeada, "RANKEADAPRO_5");
    // The shape of the label depends on the type: cassino gives colour plus `_new`, fun gives
    // `blue_pattern`, both without orientation, while halloween drops the colour and keeps the
    // orientation.
    EXPECT_EQ(feltFrame(*truco), "blue_new");
    // A plain colour is no table type.
    truco->setTableType("green");
    EXPECT_EQ(truco->looks().tableTypeRankeada, "cassino_blue");
    store("tableType_TRUCOana", "fun");
    truco->setTableType("");
    EXPECT_EQ(feltFrame(*truco), "blue_pattern");
    store("tableType_TRUCOana", "halloween");
    truco->setTableType("");
    EXPECT_EQ(feltFrame(*truco), "halloween_landscape");
}

TEST_F(LooksTest, WithoutTypeForColourOnlyNumberedAndNewFramesFollowTheStakeClass) {
    signIn();
    store("tableColor_TRUCOana", "green");
    auto truco = open("TRUCO", "RANKEADAPRO");
    // Level 5 gave `red_landscape` in the test above, where no colour was stored. With false as
    // second argument and green stored, the stake level must not bring the red back.
    truco->setTableType("RANKEADAPRO_5", false);
    EXPECT_EQ(feltFrame(*truco), "green_landscape");
    store("tableColor_PARCHISana", "blue");
    auto parchis = open("PARCHIS", "GALERA");
    auto felt = parchis->getObjAs<pf::MovieClip>("table");
    ASSERT_TRUE(felt);
    // This felt is checked by frame number, not by label: stored blue has to land on frame 6.
    EXPECT_EQ(felt->currentFrame(), 6);
    // The table's own frame names, from the tables of types.
    EXPECT_EQ(truco->getTableFrameName("", ""), "green_landscape");
    EXPECT_EQ(truco->getTableFrameName("CASSINO", "Red"), "red_new");
    EXPECT_EQ(truco->getTableFrameName("christmas2", "blue"), "christmas2_landscape");
    // An unknown type loses the colour too: blue is asked for, yet the answer is the green frame
    // of the current orientation.
    EXPECT_EQ(truco->getTableFrameName("unknown", "blue"), "green_landscape");
    auto solitaire = open("SOLITAIRE", "TREINO", false);
    EXPECT_EQ(solitaire->getTableFrameName("classico", "green"), "solitaire_green_landscape");
}

TEST_F(LooksTest, TheNewBuracoTableShowsItsOwnFeltInTheStoredColour) {
    remote({{"SHOW_NEW_TABLE", "true"}});
    useSize(640, 1137, false);
    signIn();
    store("tableColor_BURACOana", "RED");
    // Config, size, user and colour are all in place before the table is made, because the felt is
    // checked straight after addScreen() with no setTableType() in between.
    auto t = GameScreen::make<NewFeltTable>("BURACO", "GALERA", "p1", pf::Value::null(), false);
    root->addScreen(t);
    EXPECT_TRUE(t->looks().isNewTable);
    EXPECT_EQ(feltFrame(*t, "table_new"), "red_portrait_new");
    EXPECT_TRUE(t->getObj("table_new")->visible());
    EXPECT_FALSE(t->getObj("table")->visible());
    t->close(false);
}

TEST_F(LooksTest, AFeltFrameTheArtLacksLeavesTheFeltWhereItIs) {
    auto t = open("TRUCO", "GALERA");
    // Stored after open(), so the table already stands on its green felt. Neither the stored type
    // nor the level passed next names a known look, and the felt must keep that frame.
    store("tableType_TRUCO", "nothing");
    t->setTableType("NOT_A_LEVEL");
    EXPECT_EQ(feltFrame(*t), "green_landscape");
}

TEST_F(LooksTest, ThePortraitStripIsAskedOnlyWithAdvertsAndRoomForIt) {
    // Banner requests are seen here as console lines, so capturing starts before the first table
    // opens. The console is cleared between the cases, otherwise a line from an earlier table
    // would spoil the checks that nothing was asked.
    captureConsole();
    // Exactly the base height: the ads layout and a strip of 80 units, the small banner.
    useSize(640, 1137, false);
    auto plain = open("TRUCO", "GALERA");
    EXPECT_EQ(plain->getOrientationString(), "portrait_ads");
    EXPECT_FALSE(plain->needsUltraWideAdjust());
    EXPECT_TRUE(consoleHas("show small game banner"));
    plain->close(false);
    console.clear();
    // A tall screen: a strip of its own size.
    useSize(640, 1400, false);
    auto tall = open("TRUCO", "GALERA");
    EXPECT_EQ(tall->getOrientationString(), "portrait");
    // 1400 is 263 units more than the base height of 1137, and the strip asked for is 253, ten
    // units less.
    EXPECT_TRUE(consoleHas("showBannerAd customSize 253"));
    // Read before the table closes, as the unstretched position for the pass holder's table below.
    // There the same seat must stand 1400 / 1137, about 1.231 times, as far down: a y of 1000
    // would become about 1231.
    const double southY = tall->getObj("avatar_show_south")->y();
    tall->close(false);
    console.clear();
    // A pass holder: no advert, the layout is stretched instead.
    signIn(true);
    auto vip = open("TRUCO", "GALERA");
    EXPECT_TRUE(vip->needsUltraWideAdjust());
    EXPECT_FALSE(consoleHas("showBannerAd"));
    EXPECT_FALSE(consoleHas("game banner"));
    EXPECT_NEAR(vip->getObj("avatar_show_south")->y(), southY * 1400 / 1137, 0.01);
    // Landscape never asks.
    console.clear();
    useSize(1137, 640, true);
    // Removes the pass holder, so that the missing banner is owed to the landscape layout and not
    // to the pass.
    DIVUUser::setInstance(nullptr);
    auto land = open("TRUCO", "GALERA");
    land->showBannerAd();
    EXPECT_FALSE(consoleHas("banner"));
}

TEST_F(LooksTest, FittingCarriesTheTableScaleToTheGuiLayerAndTheMenus) {
    useSize(1280, 720, true);
    auto t = open("TRUCO", "GALERA");
    ASSERT_TRUE(t->gameScreen);
    // 720 / 640 is 1.125. The width would give 1280 / 1137, about 1.126, so the tolerance of 1e-9
    // tells the two ratios apart. The checks that follow compare exactly, as the GUI layer and the
    // menus must carry the same numbers as the table.
    EXPECT_NEAR(t->gameScreen->scaleY(), 720.0 / 640, 1e-9);
    EXPECT_EQ(t->guiLayer->scaleX(), t->gameScreen->scaleX());
    EXPECT_EQ(t->guiLayer->x(), t->gameScreen->x());
    EXPECT_EQ(GameMenu::scaleX, t->gameScreen->scaleX());
    EXPECT_EQ(GameMenu::scaleY, t->gameScreen->scaleY());
}

TEST_F(LooksTest, TheVersionLineShowsOutsideProductionWithTheSeed) {
    auto prod = open("TRUCO", "TREINO");
    EXPECT_FALSE(prod->looks().versionTxt);
    // Set before the second table opens; the first one, opened without it, has no version line at
    // all.
    Entry::FORCE_ENV = "homo";
    auto t = open("TRUCO", "TREINO");
    ASSERT_TRUE(t->looks().versionTxt);
    const std::string line = t->looks().versionTxt->text();
    // Searching backwards from position 0 can match at the very start alone, so this is a test for
    // the prefix.
    EXPECT_EQ(line.rfind("v ", 0), 0u);
    EXPECT_NE(line.find(" - TREINO"), std::string::npos);
    t->setSeedText("123456");
    EXPECT_EQ(t->looks().versionTxt->text(), line + " - Seed: 123456");
    // Drawn again, it keeps the seed and stays one line.
    t->drawVersionAndSeed();
    EXPECT_EQ(t->looks().versionTxt->text(), line + " - Seed: 123456");
    int lines = 0;
    // Adds one for each direct child with that name, so a redraw that left the old line behind
    // would count 2.
    for (const auto& c : t->gameScreen->children()) lines += c->name() == "versionTxt";
    EXPECT_EQ(lines, 1);
}

TEST_F(LooksTest, TheOrientationIconFadesInAndOutAndRestartsOnASecondTurn) {
    // Solitaire is in the list as well and still gets no icon, so being listed is not enough.
    ResourceBundle::portraitGames = "truco,solitaire";
    auto solitaire = open("SOLITAIRE", "TREINO");
    solitaire->showOrientationChangeIcon();
    EXPECT_FALSE(solitaire->looks().orientationIcon);
    auto t = open("TRUCO", "TREINO");
    t->showOrientationChangeIcon();
    ASSERT_TRUE(t->looks().orientationIcon);
    EXPECT_EQ(t->looks().orientationIcon->parent(), t->guiLayer.get());
    advance(400);
    EXPECT_NEAR(t->looks().orientationIcon->alpha(), 1, 1e-9);
    advance(3000);
    t->showOrientationChangeIcon();
    // Checked with no advance() after the second call: the icon, fully shown until the call, must
    // drop to 0 at once and fade in anew.
    EXPECT_EQ(t->looks().orientationIcon->alpha(), 0);
    advance(400);
    EXPECT_NEAR(t->looks().orientationIcon->alpha(), 1, 1e-9);
    advance(5500);
    EXPECT_FALSE(t->looks().orientationIcon->visible());
    // Not while a dialog of the screens is open.
    auto other = open("TRUCO", "GALERA");
    Screen::showOverlay("hello");
    other->showOrientationChangeIcon();
    EXPECT_FALSE(other->looks().orientationIcon);
}

TEST_F(LooksTest, ALeftSwipeInTheChatStripOpensTheChatWhereTheGameAllowsIt) {
    int opened = 0, closed = 0;
    bool chatOpen = false;
    // Starts from the installed hooks and replaces one, which leaves the other panels as they
    // were.
    TablePanels::Hooks panels = TablePanels::hooks();
    panels.chatPanel = [&](GameScreen&) -> std::shared_ptr<TableChatPanel> {
        return std::make_shared<zt::test::CountingChatPanel>(opened);
    };
    TablePanels::set(panels);
    GameMenuSeams::Hooks m;
    m.chatOpen = [&](GameScreen&) { return chatOpen; };
    m.closeChat = [&](GameScreen&) { ++closed; };
    GameMenuSeams::set(m);
    // Presses at x1 and releases at x2 on the same height. 950 to 870 opens the chat, while the
    // longer 600 to 500 does nothing, so the place decides and not the length. Closing takes the
    // opposite direction, 870 to 950, with the chat reported open.
    auto swipe = [&](double x1, double x2, double y) {
        host.pointerDown(x1, y);
        advance(50);
        host.pointerMove(x2, y);
        host.pointerUp(x2, y);
        advance(20);
    };
    auto truco = open("TRUCO", "GALERA");
    swipe(950, 870, 300);
    EXPECT_EQ(opened, 1);
    // Outside the strip: nothing.
    swipe(600, 500, 300);
    EXPECT_EQ(opened, 1);
    chatOpen = true;
    swipe(870, 950, 300);
    EXPECT_EQ(closed, 1);
    truco->close(false);
    // Back to closed before the next game, so that the swipe that opened Truco's chat fails here
    // because of the game and not because a chat is already open.
    chatOpen = false;
    auto cacheta = open("CACHETA", "GALERA");
    swipe(950, 870, 300);
    EXPECT_EQ(opened, 1);
}

TEST_F(LooksTest, ExtraAnimationsFollowTheStoredChoiceFirst) {
    // With nothing stored, level 33 gives true and level 20 gives false. A stored false wins over
    // level 33, and the remote value wins over level 20 once the stored key is deleted.
    const int api = Entry::apiLevel;
    Entry::apiLevel = 33;  // 60 frames per second
    EXPECT_TRUE(TableLooks::getExtraAnimation());
    Register::getInstance().setValue("extraAnimation", false);
    EXPECT_FALSE(TableLooks::getExtraAnimation());
    Register::getInstance().deleteKey("extraAnimation");
    Entry::apiLevel = 20;
    EXPECT_FALSE(TableLooks::getExtraAnimation());
    remote({{"EXTRA_ANIMATION_ENABLED", "true"}});
    EXPECT_TRUE(TableLooks::getExtraAnimation());
    Entry::apiLevel = api;
}

}  // namespace
