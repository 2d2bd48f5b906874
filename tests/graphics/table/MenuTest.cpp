/*
 * Opens tables with their in-game menu, taps its rows and buttons, and checks the rows offered,
 * the slide, the list's dragging and what reaches the table. openHints() is the common way in: it
 * adds a HintsTable to root and waits until the menu's entries exist. Requests to the table end up
 * in HintsTable's log, while chat, settings and looks screens come from hooks in TablePanels and
 * GameMenuSeams. Users, hooks and stored switches are set before the table that should show them
 * is opened, and advance() carries the slides to their end.
 */
#include "TableFixture.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableText.h"
#include "graphics/util/SymbolClip.h"
#include "platform/native/AdsKit.h"
#include "support/PointerDrag.h"
#include "utils/Register.h"

using namespace zt;
using zt::test::click;
using zt::test::signIn;
using zt::test::TableTest;
using Item = GameMenuModern::Item;

namespace {

/// A table whose clip is of a game with hints, recording what the menu asks of it.
class HintsTable : public GameScreen {
  public:
    // The room TREINO alone sets the last base argument to true. The base is constructed before
    // clipClass_, so getGameScreen(), which reads that member, must not be needed until this
    // constructor is done.
    HintsTable(const std::string& gameType, const std::string& roomType, std::string clipClass)
        : GameScreen(gameType, roomType, "p1", pf::Value::null(), roomType == "TREINO"),
          clipClass_(std::move(clipClass)) {}
    // Builds the clip for the orientation at the time of the call, so useSize() has to come before
    // the table is opened. The labels on frames 1 to 3 are the orientation names the table moves
    // its clip to.
    pf::MovieClipPtr getGameScreen() override {
        const bool land = isLandscape();
        auto clip = std::make_shared<SymbolClip>(clipClass_);
        clip->setTotalFrames(3);
        clip->addLabel("landscape", 1);
        clip->addLabel("portrait", 2);
        clip->addLabel("portrait_ads", 3);
        TableClips::addFelt(*clip, land);
        for (const auto& seat : directions) TableClips::addSeatParts(*clip, seat, land, 4);
        TableClips::addTableStrip(*clip, land);
        return clip;
    }
    // These overrides record the request and do not call the base, so a test sees what the menu
    // asked for without the table acting on it.
    void toggleHints(bool on) override { log.push_back(std::string("toggleHints ") + (on ? "on" : "off")); }
    void onOfferAnulation(pf::Event*) override { log.push_back("onOfferAnulation"); }
    void restartGame() override { log.push_back("restartGame"); }
    // Kept in call order. Tests compare the whole vector, so a second or unexpected call fails as
    // surely as a missing one.
    std::vector<std::string> log;

  private:
    std::string clipClass_;
};

class MenuTest : public TableTest {
  protected:
    // Closes the tables that still sit on a screen; one that a test has already left has no parent
    // screen and is skipped. The tables go first and the shared hooks and lobby choice are reset
    // after them.
    ~MenuTest() override {
        for (auto& t : own)
            if (t->parentScreen()) t->close(false);
        GameMenuSeams::reset();
        LobbySelection::reset();
        TablePanels::reset();
    }
    // Keeps a reference in `own`, so a table lives on until the fixture ends even when the test
    // reuses its variable for another one. The 150 ms cover the 100 ms delay before the entries
    // are built; without them items() and itemClip() would be asked too early.
    std::shared_ptr<HintsTable> openHints(const std::string& game, const std::string& room,
                                          const std::string& clip = "BuracoScreen") {
        auto t = GameScreen::make<HintsTable>(game, room, clip);
        own.push_back(t);
        root->addScreen(t);
        advance(150);  // the entries are built 0.1 s later
        return t;
    }
    static std::vector<std::string> frames(const GameMenuModern& m) {
        std::vector<std::string> out;
        for (Item i : m.items()) out.push_back(GameMenuModern::iconFrame(i));
        return out;
    }
    // Follows the order of items(), so it can be compared row by row with frames(). Each listed
    // item must already have its clip, as the result of itemClip() is used unchecked.
    static std::vector<std::string> texts(const GameMenuModern& m) {
        std::vector<std::string> out;
        for (Item i : m.items()) out.push_back(m.itemClip(i)->getChild<pf::TextField>("itemText")->text());
        return out;
    }
    // Empty both when no strip is there and when it has no text field, so a notice that did not
    // come up shows as a text mismatch.
    std::string strip(GameScreen& t) {
        auto msg = t.getObjAs<pf::MovieClip>("errorMessage");
        auto text = msg ? msg->getChild<pf::TextField>("msg") : nullptr;
        return text ? text->text() : "";
    }
    std::vector<std::shared_ptr<HintsTable>> own;
};

TEST_F(MenuTest, TheMenuSlidesInAndOutFromItsButtonAndTheMenuKey) {
    auto t = openHints("TRUCO", "GALERA", "TrucoScreen");
    auto& menu = *t->menuModern;
    ASSERT_TRUE(t->hasGameMenuModern());
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(menu.x(), 1142);
    click(t->menuIcon);
    EXPECT_TRUE(menu.open);
    EXPECT_TRUE(menu.visible());
    // A second tap during the slide changes nothing.
    advance(100);
    click(t->menuIcon);
    EXPECT_TRUE(menu.open);
    advance(900);
    // Closed, the menu waits at x 1142; open, it has moved 400 units left to 742. The first 100 ms
    // and these 900 ms together let the slide finish, and the tap in between must not have turned
    // it round.
    EXPECT_EQ(menu.x(), 1142 - 400);
    auto overlay = menu.getChildByName("overlay");
    EXPECT_TRUE(overlay->visible());
    EXPECT_NEAR(overlay->alpha(), 0.6, 1e-9);
    // The device's menu key toggles it too; a tap on the dimmed table closes it as well.
    t->showMenu();
    // `open` changes at the call itself, while the menu stays visible until its slide out has
    // ended. That is why visible() is checked after another 900 ms.
    EXPECT_FALSE(menu.open);
    advance(900);
    EXPECT_FALSE(menu.visible());
    EXPECT_EQ(menu.x(), 1142);
    t->showMenu();
    advance(900);
    click(overlay);
    advance(900);
    EXPECT_FALSE(menu.open);
    EXPECT_FALSE(menu.visible());
}

TEST_F(MenuTest, TheEntriesDependOnGameRoomAndUser) {
    signIn();
    auto buraco = openHints("BURACO", "TREINO");
    EXPECT_EQ(frames(*buraco->menuModern),
              (std::vector<std::string>{"chat", "search", "config", "gameConfig", "restart", "hintsOn",
                                        "rules", "bug", "closeGame"}));
    auto pro = openHints("TRUCO", "RANKEADAPRO", "TrucoScreen");
    // RANKEADAPRO puts `rise` before `anular`, and RANKEADA starts with `anular`. An underage user
    // at RANKEADAPRO loses `rise`, which moves `anular` up to the first row.
    EXPECT_EQ(frames(*pro->menuModern)[0], "rise");
    EXPECT_EQ(frames(*pro->menuModern)[1], "anular");
    auto ranked = openHints("TRUCO", "RANKEADA", "TrucoScreen");
    EXPECT_EQ(frames(*ranked->menuModern)[0], "anular");
    // Set on the current user before the next table opens, because a menu takes its rows from the
    // user at the time it is built.
    DIVUUser::getInstance()->isUnderage = true;
    auto young = openHints("TRUCO", "RANKEADAPRO", "TrucoScreen");
    EXPECT_EQ(frames(*young->menuModern)[0], "anular");
    // Not signed in: no search and no problem report.
    DIVUUser::setInstance(DIVUUser::makePlaceholder());
    auto guest = openHints("TRUCO", "GALERA", "OtherScreen");
    EXPECT_EQ(frames(*guest->menuModern),
              (std::vector<std::string>{"chat", "config", "gameConfig", "rules", "closeGame"}));
}

TEST_F(MenuTest, SolitaireHasItsOwnEntriesAndPausesWhenTheMenuOpens) {
    signIn();
    auto t = openHints("SOLITAIRE", "TREINO", "SolitaireScreen");
    // `restart` stands here twice because new game and restart match share one icon. The frames
    // cannot tell them apart, so the texts are compared below as well.
    EXPECT_EQ(
        frames(*t->menuModern),
        (std::vector<std::string>{"trofeu", "search", "edit", "config", "gameConfig", "restart", "restart",
                                  "rules", "bug", "tutorial", "termos", "privacy", "closeGame"}));
    // Each row reads its message as the bundle has it; only the profile row is put in capitals here.
    const auto text = [](const char* key) { return ResourceBundle::get(key); };
    EXPECT_EQ(texts(*t->menuModern),
              (std::vector<std::string>{text("rankingUpper"), text("gameMenuModernSearchPlayer"),
                                        TableText::upperLabel(text("sideMenuEditProfile")), text("txtConfig"),
                                        text("gameConfig"), text("newGame"), text("restartMatch"),
                                        text("gameMenuModernGameRules"), text("gameMenuModernBugReport"),
                                        text("playTutorialUpper"), text("privacyPoliticsUpper"),
                                        text("sideMenuPrivacy"), text("gameMenuModernCloseGame")}));
    EXPECT_FALSE(t->paused);
    t->showMenu();
    // No time passes between the call and this check: the game pauses as the menu starts to open,
    // not when the slide ends.
    EXPECT_TRUE(t->paused);
    GameMenuSeams::Hooks h;
    // Installed before the second table is opened, as its rows are built then. A duel loses three
    // of the thirteen rows, both restarts and the tutorial, and keeps the other ten in the same
    // order.
    h.isSolitaireDuel = [](GameScreen&) { return true; };
    GameMenuSeams::set(h);
    auto duel = openHints("SOLITAIRE", "TREINO", "SolitaireScreen");
    EXPECT_EQ(frames(*duel->menuModern),
              (std::vector<std::string>{"trofeu", "search", "edit", "config", "gameConfig", "rules", "bug",
                                        "termos", "privacy", "closeGame"}));
}

TEST_F(MenuTest, TheHintsSwitchIsStoredPerGameAndReachesTheTable) {
    // The lower-case name matches the prefix of the key `buraco_hintsOn`, whereas the table itself
    // is opened as BURACO.
    LobbySelection::selectedGameType = "buraco";
    auto t = openHints("BURACO", "GALERA");
    // True although the test has stored nothing: hints start switched on.
    EXPECT_TRUE(Register::getInstance().getBoolean("buraco_hintsOn"));
    auto item = t->menuModern->itemClip(Item::Hints);
    ASSERT_TRUE(item);
    click(item);
    EXPECT_FALSE(Register::getInstance().getBoolean("buraco_hintsOn"));
    // One tap gives exactly one request, and it carries the new state, off. The stored switch, the
    // row's icon and its text must all agree with it.
    EXPECT_EQ(t->log, std::vector<std::string>{"toggleHints off"});
    EXPECT_EQ(item->getChild<pf::MovieClip>("icon")->currentFrameLabel(), "hintsOff");
    EXPECT_EQ(item->getChild<pf::TextField>("itemText")->text(),
              ResourceBundle::get("gameMenuModernHintsOff"));
    // A new menu reads the stored switch.
    auto again = openHints("BURACO", "GALERA");
    EXPECT_EQ(again->menuModern->itemClip(Item::Hints)->getChild<pf::MovieClip>("icon")->currentFrameLabel(),
              "hintsOff");
}

TEST_F(MenuTest, EntriesActOnTheTableOrOpenTheirScreens) {
    signIn();
    auto t = openHints("TRUCO", "RANKEADA", "TrucoScreen");
    auto& menu = *t->menuModern;
    t->showMenu();
    advance(900);
    click(menu.itemClip(Item::Anular));
    EXPECT_FALSE(menu.open);
    EXPECT_EQ(t->log, std::vector<std::string>{"onOfferAnulation"});
    // Lets the menu finish sliding out before the next row is tapped.
    advance(900);
    // A screen that does not exist yet: the user is told, nothing opens.
    click(menu.itemClip(Item::Config));
    advance(100);
    EXPECT_EQ(strip(*t), ResourceBundle::get("gameMenuModernComingSoon"));
    // Once its owner is there, it opens on the table and the back key closes it first.
    auto settings = make("ConfigScreen");
    GameMenuSeams::Hooks h;
    // Stands in for the owner of the settings screen. It receives the table's game type and
    // returns a screen the test holds, so the test can follow it as it is opened and closed.
    h.newConfigScreen = [&](const std::string& game) {
        EXPECT_EQ(game, "TRUCO");
        return settings;
    };
    GameMenuSeams::set(h);
    t->showMenu();
    advance(900);
    click(menu.itemClip(Item::Config));
    // Unlike the row tapped first, which closes the menu, a row that opens a screen leaves the
    // menu open beneath it. Going back therefore unwinds in steps: the first goBack() closes the
    // settings, the second the menu, and the third returns false because nothing is left to close.
    EXPECT_TRUE(menu.open);
    EXPECT_EQ(root->getActiveScreen(), settings.get());
    EXPECT_TRUE(menu.goBack());
    EXPECT_FALSE(settings->parentScreen());
    EXPECT_TRUE(menu.goBack());
    EXPECT_FALSE(menu.open);
    EXPECT_FALSE(menu.goBack());
}

TEST_F(MenuTest, RestartAsksFirstAndCloseGameLeavesTheTable) {
    auto t = openHints("TRUCO", "TREINO", "TrucoScreen");
    auto& menu = *t->menuModern;
    click(menu.itemClip(Item::Restart));
    // The dialog is expected on top of everything, hence the last child of the stage. The cast
    // gives null for any other object, which the ASSERT catches before the dialog is used.
    auto dialog = std::dynamic_pointer_cast<Dialog>(host.stage().getChildAt(host.stage().numChildren() - 1));
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->textField("desc")->text(), ResourceBundle::get("restartMatchMsg"));
    click(dialog->element("cancel"));
    EXPECT_TRUE(t->log.empty());
    EXPECT_FALSE(dialog->parent());
    click(menu.itemClip(Item::Restart));
    // Fetched again, because cancelling took the first dialog off the stage and the second tap has
    // to bring one up anew.
    dialog = std::dynamic_pointer_cast<Dialog>(host.stage().getChildAt(host.stage().numChildren() - 1));
    ASSERT_TRUE(dialog);
    click(dialog->element("confirm"));
    EXPECT_EQ(t->log, std::vector<std::string>{"restartGame"});
    click(menu.itemClip(Item::CloseGame));
    advance(100);
    // Closing goes back as the back key does: the table asks, and its exit leaves.
    ASSERT_TRUE(Screen::co);
    click(Screen::co->element("confirm"));
    advance(100);
    EXPECT_NE(root->getActiveScreen(), t.get());
}

TEST_F(MenuTest, WhileTheWaitingOverlayShowsChatTellsTheUserToWait) {
    int chats = 0;
    TablePanels::Hooks panels = TablePanels::hooks();
    panels.chatPanel = [&](GameScreen&) -> std::shared_ptr<TableChatPanel> {
        return std::make_shared<zt::test::CountingChatPanel>(chats);
    };
    TablePanels::set(panels);
    auto t = openHints("TRUCO", "GALERA", "TrucoScreen");
    // An empty sprite is enough: the menu has to see that a waiting overlay exists, whatever it
    // shows.
    t->bots().matchmakingScreen = std::make_shared<pf::Sprite>();
    click(t->menuModern->itemClip(Item::Chat));
    advance(100);
    EXPECT_EQ(chats, 0);
    EXPECT_EQ(strip(*t), ResourceBundle::get("gameMenuModernMatchmakingAlert"));
    t->bots().matchmakingScreen.reset();
    click(t->menuModern->itemClip(Item::Chat));
    // Exactly 1 also shows that the tap made during the wait was dropped and not kept for later.
    EXPECT_EQ(chats, 1);
}

TEST_F(MenuTest, TheButtonsOfTheTopBar) {
    // Stored before the table opens, so the chat icon comes up on frame 2, its frame for a chat
    // switched off.
    Register::getInstance().setValue("chatDeactivated", true);
    auto t = openHints("TRUCO", "GALERA", "TrucoScreen");
    ASSERT_TRUE(t->menuIcon && t->chat().chatIcon && t->chat().emojiIcon);
    EXPECT_EQ(t->menuIcon->parent(), t->guiLayer.get());
    EXPECT_EQ(t->chat().chatIcon->currentFrame(), 2);
    EXPECT_LT(t->chat().emojiIcon->x(), t->chat().chatIcon->x());
    // No looks icon while no chooser is installed to open from it.
    EXPECT_FALSE(t->guiLayer->getChildByName("customItem"));
    TablePanels::Hooks panels = TablePanels::hooks();
    panels.itemSelection = [](GameScreen&, const pf::DisplayObjectPtr&) -> pf::DisplayObjectPtr {
        return std::make_shared<pf::Sprite>();
    };
    TablePanels::set(panels);
    // A fresh table is opened because the first one built its top bar while no chooser was
    // installed. The first table stays alive in `own`.
    t = openHints("TRUCO", "GALERA", "TrucoScreen");
    auto item = t->guiLayer->getChildByName("customItem");
    ASSERT_TRUE(item);
    EXPECT_EQ(std::dynamic_pointer_cast<pf::MovieClip>(item)->currentFrameLabel(), "cards");
    // The chooser hook is still installed here, so the missing icon is owed to the game.
    auto solitaire = openHints("SOLITAIRE", "TREINO", "SolitaireScreen");
    EXPECT_FALSE(solitaire->guiLayer->getChildByName("customItem"));
}

TEST_F(MenuTest, TheChatIconHasItsOnOffAndNewLineFrames) {
    auto t = openHints("TRUCO", "GALERA", "TrucoScreen");
    // A new icon from the library, not the one on the table, so the state of the table's chat
    // plays no part. The `notification` child belongs to frame 3 alone of the two frames visited,
    // and going back to frame 1 must take it away again.
    auto icon = pf::ClipLibrary::createAs<pf::MovieClip>("ChatIcon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->currentFrame(), 1);
    EXPECT_EQ(icon->totalFrames(), 3);
    EXPECT_TRUE(icon->getChildByName("hitbox"));
    EXPECT_FALSE(icon->getChildByName("notification"));
    icon->gotoAndStop(3);
    EXPECT_TRUE(icon->getChildByName("notification"));
    icon->gotoAndStop(1);
    EXPECT_FALSE(icon->getChildByName("notification"));
}

TEST_F(MenuTest, AShortListCannotBeDraggedAndHasNoThumb) {
    DIVUUser::setInstance(nullptr);
    auto t = openHints("TRUCO", "GALERA", "OtherScreen");
    auto& menu = *t->menuModern;
    EXPECT_FALSE(menu.getChildByName("scroll")->visible());
    t->showMenu();
    advance(900);
    auto* drag = menu.dragPanel();
    ASSERT_TRUE(drag);
    const double before = drag->_container->y();
    // Pulls the list up by 100 units, then waits long enough for any movement after the release to
    // settle. The list must stand exactly where it was, and the rows must still take taps after
    // the drag.
    host.pointerDown(900, 300);
    host.pointerMove(900, 200);
    advance(50);
    host.pointerUp(900, 200);
    advance(1500);
    EXPECT_EQ(drag->_container->y(), before);
    EXPECT_TRUE(menu.clicksEnabled());
}

TEST_F(MenuTest, AnUprightListLongerThanItsPanelShowsItsThumbAndItsFootComesUpByADrag) {
    // A user who has not signed in at an upright table: five entries and the footer, a little more
    // than the panel's 540 units show.
    useSize(640, 1137, false);
    DIVUUser::setInstance(nullptr);
    auto t = openHints("CHESS", "GALERA", "ChessScreen");
    auto& menu = *t->menuModern;
    ASSERT_EQ(menu.items().size(), 5u);
    click(t->menuIcon);
    advance(900);
    auto thumb = menu.getChildByName("scroll");
    auto bg = menu.getChildByName("bg");
    ASSERT_TRUE(thumb && bg && menu.dragPanel());
    pf::DisplayObjectPtr foot;
    // The footer has no member to reach it by, so it is found by its type name among the list's
    // children.
    for (const auto& c : menu.dragPanel()->_container->children())
        if (c->typeName() == "SideMenuVersionPort") foot = c;
    ASSERT_TRUE(foot);
    // Measured after the slide has ended and in stage coordinates, the same space as the footer's
    // bounds and the pointer positions below.
    const auto panel = bg->getBounds(&host.stage());
    auto bottomOf = [&](const pf::DisplayObjectPtr& o) {
        const auto b = o->getBounds(&host.stage());
        return b.y + b.height;
    };
    // The drag proves nothing unless the footer starts below the panel. If a change of layout made
    // the list fit, the test stops here instead of passing without having scrolled.
    ASSERT_GT(bottomOf(foot), panel.y + panel.height) << "the list runs on below the panel";
    // The thumb stands on the track under the header and is shorter than it: the list goes on.
    const double header = 100, track = bg->height() - header;
    EXPECT_TRUE(thumb->visible());
    EXPECT_DOUBLE_EQ(thumb->y(), header);
    EXPECT_LT(thumb->height(), track);
    // A finger drags the list up: its foot comes wholly into the panel.
    const double x = panel.x + 150;
    // Moves the finger 300 units up inside the panel. The test's own clock is handed in, so that
    // time passes while the finger is down.
    zt::test::fingerDrag(
        host, [&](int64_t ms) { advance(ms); }, {x, panel.y + 400}, {x, panel.y + 100}, 6, 33);
    advance(1500);
    EXPECT_LE(bottomOf(foot), panel.y + panel.height + 0.5);
    // A negative y means the list itself moved up, so the footer did not come into view by some
    // other change of layout.
    EXPECT_LT(menu.dragPanel()->_container->y(), 0);
}

}  // namespace
